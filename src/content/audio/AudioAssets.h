#pragma once
// The game's sound assets in the catalogue: the WAV clips written at build time, addressed by
// their sound names, and the mixer "AudioMixer.mixer".
#include <memory>

#include "platform/audio/AudioMixer.h"

namespace QuorvaneFighter::Content {

inline constexpr const char* kAudioClipType = "AudioClip";
inline constexpr const char* kAudioFolder = "audio";

// The WAV loader, every clip of the asset folder's "audio" folder and the mixer. Call it after the
// catalogue's root is set; calling it again registers the same assets again.
void RegisterAudioAssets();

// Master with Music and SFX under it; MasterVolume, MusicVolume and SFXVolume expose their levels.
std::shared_ptr<platform::audio::AudioMixer> MakeGameMixer();

}  // namespace QuorvaneFighter::Content
