/*
 * Owns the one output device, opens it on demand and drives it from a hook at the start of each
 * engine frame. Each replacement or shutdown raises a serial number, by which sources notice that
 * their voice ids have expired. The frame hook advances playback and, when a mixer level has
 * changed, has the registered sources send their gain again.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/core/Log.h"

namespace platform::audio {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

void AudioSystem::UseNullDevice() {
    nullChosen_ = true;
    UseDevice(std::make_unique<NullAudioDevice>());
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    ++deviceSerial_;
    // The pause flag outlives the device, so a replacement has to be told about a pause already in
    // force.
    if (device_ && paused_) device_->SetPaused(true);
    EnsureFrameHook();
}

AudioDevice& AudioSystem::Device() {
    if (!device_) {
        std::unique_ptr<AudioDevice> opened;
        if (!nullChosen_) {
            std::string error;
            opened = OpenAlAudioDevice::Open(error);
            if (opened) {
                Debug::Log("Sound output: " + opened->Name());
            } else {
                Debug::LogWarning("Sound is off: " + error + "; the game runs silent");
            }
        }
        if (!opened) opened = std::make_unique<NullAudioDevice>();
        UseDevice(std::move(opened));
    }
    // Repeated on each use, since the device may have been opened before there was an engine to
    // hook into.
    EnsureFrameHook();
    return *device_;
}

void AudioSystem::Shutdown() {
    device_.reset();
    // Sources stay registered, but the new serial makes them treat their voices as gone until they
    // play again.
    ++deviceSerial_;
}

void AudioSystem::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (device_) device_->SetPaused(paused);
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it == sources_.end()) return;
    *it = sources_.back();
    // The last entry fills the gap, so removal shifts nothing but does not keep the order.
    sources_.pop_back();
}

void AudioSystem::EnsureFrameHook() {
    Engine* engine = engine_.TakeNew();
    if (!engine) return;
    // At the start of the frame, so the frame's updates see the sounds that ended meanwhile.
    engine->AddHook(FramePhase::Input, [this] { OnFrame(); });
}

void AudioSystem::OnFrame() {
    if (!device_) return;
    // Unscaled time keeps sounds at their own speed when game time is slowed or stopped.
    if (!paused_) device_->Advance(Engine::Current().Time().unscaledDeltaTime);
    if (appliedLevels_ == AudioMixer::LevelsVersion()) return;
    appliedLevels_ = AudioMixer::LevelsVersion();
    // The version does not tell which mixer changed, so every registered source recomputes its
    // gain.
    for (AudioSource* source : sources_) source->RefreshGain();
}

}  // namespace platform::audio
