#pragma once
// The fighters' sounds, looked up in the profile's preloaded clips. A clip that has not arrived
// yet (or a run without the profile, in tool programs) plays nothing.
#include "profile/definitions/AudioId.h"

namespace QuorvaneFighter::Scripts::Gameplay {

struct CombatAudio {
    static void Play(Audios::AudioId::MainCharacter id, float volume = 1.0f);
    static void PlayMusic(Audios::AudioId::Music id, float volume);
    static void ChangeMusic(Audios::AudioId::Music id, float volume);
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
