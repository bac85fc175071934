#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    return voices_.Find(voice);
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    return voices_.Find(voice);
}

VoiceId NullAudioDevice::CreateVoice() {
    return voices_.Add(Voice{});
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
    voices_.Remove(voice);
}

void NullAudioDevice::SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
    Voice* v = Find(voice);
    if (!v) return;
    v->playing = false;
    v->position = 0.0;
    v->length =
        clip ? static_cast<double>(clip->SampleFrames()) / std::max(1, clip->Frequency()) : 0.0;
    v->clip = std::move(clip);
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void NullAudioDevice::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Find(voice)) v->gain = gain;
}

void NullAudioDevice::Play(VoiceId voice, float offsetSeconds) {
    Voice* v = Find(voice);
    if (!v) return;
    double offset = std::max(0.0, static_cast<double>(offsetSeconds));
    if (v->length <= 0.0 || (!v->loop && offset >= v->length)) {
        v->playing = false;
        v->position = 0.0;
        return;
    }
    if (offset >= v->length) offset = std::fmod(offset, v->length);
    v->position = offset;
    v->playing = true;
}

void NullAudioDevice::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->playing = false;
    v->position = 0.0;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

float NullAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void NullAudioDevice::Seek(VoiceId voice, float seconds) {
    Voice* v = Find(voice);
    if (!v || v->length <= 0.0) return;
    const double target = std::max(0.0, static_cast<double>(seconds));
    if (target >= v->length) {
        if (!v->loop) {
            v->playing = false;
            v->position = 0.0;
            return;
        }
        v->position = std::fmod(target, v->length);
        return;
    }
    v->position = target;
}

float NullAudioDevice::Gain(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->gain : 0.0f;
}

void NullAudioDevice::Advance(float realSeconds) {
    if (realSeconds <= 0.0f) return;
    voices_.ForEach([realSeconds](Voice& v) {
        if (!v.playing) return;
        v.position += static_cast<double>(realSeconds) * v.pitch;
        if (v.position < v.length) return;
        if (v.loop) {
            v.position = std::fmod(v.position, v.length);
        } else {
            v.playing = false;
            v.position = 0.0;
        }
    });
}

}  // namespace platform::audio
