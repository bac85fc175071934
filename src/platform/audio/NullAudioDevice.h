#pragma once
// Plays nothing, but a voice's position moves by frame time × pitch and one-shots end when their
// clip does, so game code and headless tests see the same timing as on a sound card.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceTable.h"

namespace platform::audio {

class NullAudioDevice final : public AudioDevice {
  public:
    std::string Name() const override { return "null"; }
    bool IsNull() const override { return true; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetGain(VoiceId voice, float gain) override;
    void Play(VoiceId voice, float offsetSeconds) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Seek(VoiceId voice, float seconds) override;
    void Advance(float realSeconds) override;

    float Gain(VoiceId voice) const;
    std::size_t VoiceCount() const { return voices_.Count(); }

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double length = 0.0;
        bool loop = false;
        float pitch = 1.0f;
        float gain = 1.0f;
        bool playing = false;
        double position = 0.0;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    VoiceTable<Voice> voices_;
};

}  // namespace platform::audio
