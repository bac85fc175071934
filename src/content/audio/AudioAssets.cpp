/*
 * Builds the mixer graph and teaches the asset catalogue to find sounds. Clips come from WAV files
 * through a loader, while the mixer is handed over as a callback that builds it under a fixed
 * address.
 */
#include "content/audio/AudioAssets.h"

#include "framework/audio/AudioManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/WavFile.h"

namespace QuorvaneFighter::Content {

using BaseFeatures::AudioManager;

std::shared_ptr<platform::audio::AudioMixer> MakeGameMixer() {
    auto mixer = std::make_shared<platform::audio::AudioMixer>("AudioMixer");
    auto& master = mixer->Master();
    auto& music = mixer->AddGroup(AudioManager::MUSIC, master);
    auto& sfx = mixer->AddGroup(AudioManager::SFX, master);
    // Groups and exposed volumes both take their names from AudioManager's constants, which keeps
    // the strings in one place.
    mixer->ExposeVolume(AudioManager::MASTER_VOL, master);
    mixer->ExposeVolume(AudioManager::MUSIC_VOL, music);
    mixer->ExposeVolume(AudioManager::SFX_VOL, sfx);
    return mixer;
}

void RegisterAudioAssets() {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.RegisterLoader(kAudioClipType,
                             [](const std::filesystem::path& file) -> platform::assets::AssetPtr {
                                 return platform::audio::LoadWavFile(file);
                             });
    // The type name doubles as the label; PlaySoundCommand looks up the known sounds by it.
    catalogue.AddFolder(kAudioClipType, kAudioFolder, ".wav", {kAudioClipType});
    catalogue.AddGenerated(AudioManager::MIXER_ADDRESS, [] { return MakeGameMixer(); });
}

}  // namespace QuorvaneFighter::Content
