#pragma once
// A component that plays one clip at a time: clip, loop, pitch, volume (linear, 0 to 1), the
// playback position, the playing state and a mixer group to play through. Disabling it stops it.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace platform::audio {

class AudioSource final : public Component {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    QF_COMPONENT_CLONE(AudioSource)

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    AudioMixerGroup* OutputAudioMixerGroup() const { return output_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Seconds into the clip. Set while stopped, the next Play starts there.
    float Time() const;
    void SetTime(float seconds);
    bool IsPlaying() const;

    // From the start (or the position set since the last stop). A disabled source does not play.
    void Play();
    void Stop();

    // The gain sent to the device: volume times the group's level.
    float OutputGain() const;
    void RefreshGain();

  protected:
    void OnDisable() override;

  private:
    VoiceId Voice();
    bool HasVoice() const;
    void ReleaseVoice();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    ObjectRef<AudioMixerGroup> output_;
    std::optional<float> startAt_;

    VoiceId voice_ = 0;
    std::uint64_t voiceSerial_ = 0;
};

}  // namespace platform::audio
