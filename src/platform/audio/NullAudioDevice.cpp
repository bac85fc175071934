/*
 * Simulates playback without output: each voice is a small record whose position is moved forward
 * by Advance. Play, Seek and Advance all pass their target through PlaybackOffset, so wrapping a
 * loop and ending a one-shot follow one rule. Calls with an unknown voice id do nothing or return
 * a neutral value.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <optional>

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
    // Worked out from the frame count, which leaves an encoded clip undecoded: 44100 frames at
    // 22050 Hz last 2 seconds. The lower bound of 1 avoids dividing by a zero rate.
    v->length =
        clip ? static_cast<double>(clip->SampleFrames()) / std::max(1, clip->Frequency()) : 0.0;
    // Moved last, because the length above still reads the clip.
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
    const std::optional<double> at =
        PlaybackOffset(static_cast<double>(offsetSeconds), v->length, v->loop);
    // With no clip the length is 0, so the voice ends at once even when looping.
    v->playing = at.has_value();
    v->position = at.value_or(0.0);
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
    // Without a length there is nothing to seek in, so the voice is left as it is.
    if (!v || v->length <= 0.0) return;
    const std::optional<double> at =
        PlaybackOffset(static_cast<double>(seconds), v->length, v->loop);
    // Seeking past the end stops a one-shot, but a valid target never starts a stopped voice.
    if (!at) v->playing = false;
    v->position = at.value_or(0.0);
}

float NullAudioDevice::Gain(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->gain : 0.0f;
}

void NullAudioDevice::Advance(float realSeconds) {
    if (realSeconds <= 0.0f) return;
    voices_.ForEach([realSeconds](Voice& v) {
        if (!v.playing) return;
        // From 1.9 s in a 2 s clip, a 0.2 s frame at pitch 1 reaches 2.1 s: a loop carries on at
        // about 0.1 s, a one-shot ends and returns to 0.
        const std::optional<double> at = PlaybackOffset(
            v.position + static_cast<double>(realSeconds) * v.pitch, v.length, v.loop);
        v.playing = at.has_value();
        v.position = at.value_or(0.0);
    });
}

}  // namespace platform::audio
