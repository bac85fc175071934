/*
 * Fetches a clip by id from the profile's preloaded sets and hands it to the audio utilities at
 * the given volume. The store is looked up again on each call, so sounds begin to work as soon as
 * the profile exists.
 */
#include "combat/CombatAudio.h"

#include "framework/audio/AudioUtilities.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::Gameplay {

namespace {
// Audios() is reached only once the singleton exists; callers have to check for null.
Audios::PreloadAudios* Clips() {
    return DataManager::Singleton() ? &DataManager::Audios() : nullptr;
}
}  // namespace

void CombatAudio::Play(Audios::AudioId::MainCharacter id, float volume) {
    if (id == Audios::AudioId::MainCharacter::none) return;
    Audios::PreloadAudios* clips = Clips();
    if (!clips) return;
    if (auto clip = clips->MainCharacters.Get(id))
        BaseFeatures::AudioUtilities::PlaySound(clip, volume);
}

void CombatAudio::PlayMusic(Audios::AudioId::Music id, float volume) {
    Audios::PreloadAudios* clips = Clips();
    if (!clips) return;
    if (auto clip = clips->Musics.Get(id)) BaseFeatures::AudioUtilities::PlayMusic(clip, volume);
}

void CombatAudio::ChangeMusic(Audios::AudioId::Music id, float volume) {
    Audios::PreloadAudios* clips = Clips();
    if (!clips) return;
    if (auto clip = clips->Musics.Get(id)) BaseFeatures::AudioUtilities::ChangeMusic(clip, volume);
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
