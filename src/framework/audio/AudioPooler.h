#pragma once
// Pools of sounds by kind. Every sound is an audio source on the manager's holder object; a pool
// grows by one source whenever a sound starts while all of its kind are busy, and never shrinks.
#include <map>
#include <memory>
#include <vector>

#include "framework/audio/AudioKey.h"
#include "platform/audio/AudioClip.h"

namespace BaseFeatures {

class Audio;

class AudioPooler {
  public:
    struct AudioPool {
        AudioKey audioKey;
        std::vector<Audio*> inactive;  // a stack: the last returned is reused first
    };

    static void Init(AudioKey key);
    // Not yet playing. nullptr (logged) when there is no audio manager to hold the source.
    static Audio* Spawn(AudioKey key, std::shared_ptr<platform::audio::AudioClip> clip);
    static Audio* Spawn(AudioKey key, std::shared_ptr<platform::audio::AudioClip> clip,
                        float pitch);
    static Audio* Spawn(AudioKey key, std::shared_ptr<platform::audio::AudioClip> clip, bool loop,
                        float pitch);
    // Returning a sound that is already back does nothing.
    static void Despawn(Audio* audio);

    // Sources made for the kind so far.
    static std::size_t Created(AudioKey key);
    static std::size_t Inactive(AudioKey key);
    // Forgets every pool and sound; the manager calls it when its holder goes away.
    static void Reset();

  private:
    struct State {
        std::map<AudioKey, AudioPool> pools;  // a map: pools stay where they are as keys are added
        std::vector<std::unique_ptr<Audio>> audios;
    };
    static State& state();
    static void Route(Audio& audio, AudioKey key);
};

}  // namespace BaseFeatures
