#pragma once
// The desktop output on OpenAL Soft: one AL source per voice, one AL buffer per clip (uploaded on
// first use, kept while the clip lives). Sources are listener-relative at the origin: the game's
// sounds are all flat, with no distance falloff.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceTable.h"

namespace platform::audio {

class OpenAlAudioDevice final : public AudioDevice {
  public:
    // The default output; nullptr with `error` set when none can be opened.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& error);
    ~OpenAlAudioDevice() override;

    std::string Name() const override { return name_; }
    bool IsNull() const override { return false; }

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
    void SetPaused(bool paused) override;

  private:
    // The AL handles stay opaque here so that game headers never see the AL headers.
    OpenAlAudioDevice(void* device, void* context, std::string name);

    struct Voice {
        unsigned source = 0;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
    };
    struct Upload {
        std::weak_ptr<AudioClip> clip;
        unsigned buffer = 0;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    void ReleaseUnusedBuffers();

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string name_;
    VoiceTable<Voice> voices_;
    std::unordered_map<const AudioClip*, Upload> uploads_;
    bool loggedOutOfSources_ = false;
    bool mutedForPause_ = false;
};

}  // namespace platform::audio
