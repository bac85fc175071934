/*
 * Holds the settings of one sound and passes them on to a device voice that is created only when
 * the sound is first played. Setters always store their value and touch the device only while a
 * valid voice exists; creating a voice replays the stored values onto it. A voice belongs to the
 * device it was made on, so replacing that device makes the source take a new one at its next
 * play.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform::audio {

// Copies the settings only. The voice and the pending start position stay at their defaults, so
// the two sources never drive the same voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      pitch_(other.pitch_),
      volume_(other.volume_),
      output_(other.output_) {}

AudioSource::~AudioSource() {
    ReleaseVoice();
}

bool AudioSource::HasVoice() const {
    // The serial rejects an id left over from an earlier device, which could name some other
    // source's voice on the current one.
    return voice_ != 0 && voiceSerial_ == AudioSystem::Instance().DeviceSerial() &&
           AudioSystem::Instance().HasDevice();
}

VoiceId AudioSource::Voice() {
    if (HasVoice()) return voice_;
    AudioSystem& system = AudioSystem::Instance();
    AudioDevice& device = system.Device();
    voice_ = device.CreateVoice();
    voiceSerial_ = system.DeviceSerial();
    if (voice_ == 0) return 0;
    // Only sources that got a voice are registered; after a failed creation the id stays 0 and the
    // next Play tries again.
    system.Register(this);
    device.SetClip(voice_, clip_);
    device.SetLoop(voice_, loop_);
    device.SetPitch(voice_, pitch_);
    device.SetGain(voice_, OutputGain());
    return voice_;
}

void AudioSource::ReleaseVoice() {
    AudioSystem& system = AudioSystem::Instance();
    if (HasVoice()) system.Device().DestroyVoice(voice_);
    // Done even when the voice is already stale: the system keeps raw pointers, and this also runs
    // from the destructor.
    system.Unregister(this);
    voice_ = 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    // A start position chosen for the old clip means nothing in the new one.
    startAt_.reset();
    if (HasVoice()) AudioSystem::Instance().Device().SetClip(voice_, clip_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (HasVoice()) AudioSystem::Instance().Device().SetLoop(voice_, loop_);
}

void AudioSource::SetPitch(float pitch) {
    // Clamping does not catch NaN, so non-finite pitches fall back to normal speed.
    if (!std::isfinite(pitch)) pitch = 1.0f;
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (HasVoice()) AudioSystem::Instance().Device().SetPitch(voice_, pitch_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    RefreshGain();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    output_.Reset(group);
    RefreshGain();
}

float AudioSource::OutputGain() const {
    const AudioMixerGroup* group = output_.Get();
    return volume_ * (group ? group->EffectiveGain() : 1.0f);
}

void AudioSource::RefreshGain() {
    if (HasVoice()) AudioSystem::Instance().Device().SetGain(voice_, OutputGain());
}

float AudioSource::Time() const {
    if (IsPlaying()) return AudioSystem::Instance().Device().Position(voice_);
    return startAt_.value_or(0.0f);
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) seconds = 0.0f;
    if (IsPlaying()) {
        AudioSystem::Instance().Device().Seek(voice_, seconds);
    } else {
        // Kept for the next Play, which uses it once; Stop and SetClip discard it.
        startAt_ = std::max(0.0f, seconds);
    }
}

bool AudioSource::IsPlaying() const {
    return HasVoice() && AudioSystem::Instance().Device().IsPlaying(voice_);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Cannot play a disabled audio source on '" + Name() + "'");
        return;
    }
    if (!clip_) Debug::LogWarning("The audio source on '" + Name() + "' has no clip to play");
    // May open the device and create the voice, which receives the clip and loop flag before
    // playback starts.
    const VoiceId voice = Voice();
    const float offset = startAt_.value_or(0.0f);
    startAt_.reset();
    if (voice != 0) AudioSystem::Instance().Device().Play(voice, offset);
}

void AudioSource::Stop() {
    startAt_.reset();
    if (HasVoice()) AudioSystem::Instance().Device().Stop(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform::audio
