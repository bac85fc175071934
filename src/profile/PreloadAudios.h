#pragma once
// The game's sound clips, loaded by member name in the background at start-up.
#include "profile/definitions/AudioId.h"
#include "framework/collections/BasePreload.h"
#include "platform/audio/AudioClip.h"

namespace QuorvaneFighter::Scripts::Audios {

struct PreloadAudios {
    BaseFeatures::BasePreload<AudioId::Music, platform::audio::AudioClip> Musics;
    BaseFeatures::BasePreload<AudioId::MainCharacter, platform::audio::AudioClip> MainCharacters;
    BaseFeatures::BasePreload<AudioId::UI, platform::audio::AudioClip> UIs;
};

}  // namespace QuorvaneFighter::Scripts::Audios
