/*
 * Sets up the process-wide audio and asset singletons around a headless world, so that each test
 * starts from the same state. Construction selects the device, empties the catalogue, registers
 * the mixer and only then starts the manager, which needs two frames to receive that mixer.
 * Destruction empties the catalogue again, so nothing registered here leaks into the next test.
 */
#pragma once
// A headless world with the null sound device, a mixer at the manager's address and the manager.
#include <memory>

#include "framework/audio/AudioManager.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/ToneClip.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

// Both groups hang below the master, and three volumes are exposed under the manager's own
// constants, so the names match those it uses.
inline std::shared_ptr<platform::audio::AudioMixer> TestMixer() {
    using BaseFeatures::AudioManager;
    auto mixer = std::make_shared<platform::audio::AudioMixer>("TestMixer");
    auto& music = mixer->AddGroup(AudioManager::MUSIC, mixer->Master());
    auto& sfx = mixer->AddGroup(AudioManager::SFX, mixer->Master());
    mixer->ExposeVolume(AudioManager::MASTER_VOL, mixer->Master());
    mixer->ExposeVolume(AudioManager::MUSIC_VOL, music);
    mixer->ExposeVolume(AudioManager::SFX_VOL, sfx);
    return mixer;
}

struct AudioWorld {
    // Without `withMixer` the address stays unregistered, which lets a test run the manager with
    // no mixer to load. With `start` false, the test decides when Initialize runs.
    explicit AudioWorld(bool withMixer = true, bool start = true) {
        platform::audio::AudioSystem::Instance().UseNullDevice();
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        if (withMixer)
            catalogue.AddGenerated(BaseFeatures::AudioManager::MIXER_ADDRESS,
                                   [] { return TestMixer(); });
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        if (start) {
            BaseFeatures::AudioManager::Initialize();
            world.StepFrames(2);  // the mixer arrives
        }
    }
    ~AudioWorld() { platform::assets::AssetCatalogue::Instance().Clear(); }

    BaseFeatures::AudioManager& Manager() { return *BaseFeatures::AudioManager::Instance(); }
    platform::audio::NullAudioDevice& Device() {
        // The cast is unchecked and holds only while the device chosen in the constructor is still
        // installed.
        return static_cast<platform::audio::NullAudioDevice&>(
            platform::audio::AudioSystem::Instance().Device());
    }

    // As a member it is built before the constructor's body runs, so the world already exists when
    // the singletons are created and the frames are stepped.
    HeadlessWorld world;
};

}  // namespace qf::test
