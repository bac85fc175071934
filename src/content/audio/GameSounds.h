#pragma once
// Every clip of the game, addressed by the name of its sound identifier, made by the synth.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace QuorvaneFighter::Content {

// The names of every music, fighter and screen sound (no clip for "none").
std::vector<std::string> GameSoundNames();
bool IsMusic(std::string_view name);
// nullptr for a name that is not a game sound.
std::shared_ptr<platform::audio::AudioClip> SynthesizeGameSound(std::string_view name);

}  // namespace QuorvaneFighter::Content
