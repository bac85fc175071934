#pragma once
// The process's sound output and the per-frame work on it. The device opens on first use: OpenAL
// Soft, or, when no output can be opened, the null device (logged once). `--no-sound` and headless
// runs choose the null device before anything plays.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineWatch.h"

namespace platform::audio {

class AudioSource;

class AudioSystem {
  public:
    static AudioSystem& Instance();

    // The silent device from now on. Sounds already playing on another device end.
    void UseNullDevice();
    // A given device from now on (tests, tools).
    void UseDevice(std::unique_ptr<AudioDevice> device);
    // Opens the device on first use.
    AudioDevice& Device();
    bool HasDevice() const { return device_ != nullptr; }
    // Changes whenever the device is replaced, so voices of an old device are never used.
    std::uint64_t DeviceSerial() const { return deviceSerial_; }
    // Closes the device; the next use opens one again.
    void Shutdown();

    // Every sound holds where it is (and still counts as playing) until resumed; a device opened
    // meanwhile starts paused.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Sources holding a voice, so level changes of the mixer reach them.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    std::size_t SourceCount() const { return sources_.size(); }

  private:
    AudioSystem() = default;
    void EnsureFrameHook();
    void OnFrame();

    std::unique_ptr<AudioDevice> device_;
    bool nullChosen_ = false;
    std::uint64_t deviceSerial_ = 0;
    std::vector<AudioSource*> sources_;
    EngineWatch engine_;
    std::uint64_t appliedLevels_ = 0;
    bool paused_ = false;
};

}  // namespace platform::audio
