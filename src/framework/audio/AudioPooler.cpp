#include "framework/audio/AudioPooler.h"

#include "framework/audio/Audio.h"
#include "framework/audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

AudioPooler::State& AudioPooler::state() {
    static State s;
    return s;
}

void AudioPooler::Init(AudioKey key) {
    auto& pools = state().pools;
    if (pools.find(key) == pools.end()) pools.emplace(key, AudioPool{key, {}});
}

Audio* AudioPooler::Spawn(AudioKey key, std::shared_ptr<platform::audio::AudioClip> clip) {
    return Spawn(key, std::move(clip), false, 1.0f);
}

Audio* AudioPooler::Spawn(AudioKey key, std::shared_ptr<platform::audio::AudioClip> clip,
                          float pitch) {
    return Spawn(key, std::move(clip), false, pitch);
}

Audio* AudioPooler::Spawn(AudioKey key, std::shared_ptr<platform::audio::AudioClip> clip, bool loop,
                          float pitch) {
    Init(key);
    AudioPool& pool = state().pools.at(key);
    Audio* audio = nullptr;
    // A source destroyed behind the pool's back (its holder went away) is dropped, not reused.
    while (!pool.inactive.empty() && !audio) {
        audio = pool.inactive.back();
        pool.inactive.pop_back();
        if (!audio->Source()) audio = nullptr;
    }
    if (!audio) {
        platform::GameObject* holder = AudioManager::Holder();
        if (!holder) {
            platform::Debug::LogError("No audio manager: the sound '" +
                                      (clip ? clip->Name() : std::string("?")) + "' cannot play");
            return nullptr;
        }
        auto made = std::make_unique<Audio>();
        made->SetPooler(&pool).SetAudioSource(holder->AddComponent<platform::audio::AudioSource>());
        audio = made.get();
        state().audios.push_back(std::move(made));
    }
    // A callback belongs to one playing; the next user of this sound sets its own.
    audio->timeOutCallback = nullptr;
    ++audio->handedOut_;
    Route(*audio, key);
    audio->SetClip(std::move(clip), loop, pitch);
    return audio;
}

void AudioPooler::Route(Audio& audio, AudioKey key) {
    platform::audio::AudioSource* source = audio.Source();
    if (source->OutputAudioMixerGroup()) return;
    const auto mixer = AudioManager::InstanceMixer();
    if (!mixer) return;  // before the mixer arrives the sound plays unrouted
    const auto groups = mixer->FindMatchingGroups(key == AudioKey::SOUND_FX ? AudioManager::SFX
                                                                            : AudioManager::MUSIC);
    if (groups.empty()) {
        platform::Debug::LogError("The mixer has no group for " + platform::EnumToString(key) +
                                  " sounds");
        return;
    }
    audio.SetOutput(groups.front());
}

void AudioPooler::Despawn(Audio* audio) {
    if (!audio) return;
    platform::audio::AudioSource* source = audio->Source();
    if (!source || !source->Enabled()) return;
    // The callback stays: a one-shot stopped by hand still has its end check to come, which
    // runs it. It is dropped when the sound is handed out again.
    source->SetEnabled(false);
    if (audio->myPool) audio->myPool->inactive.push_back(audio);
}

std::size_t AudioPooler::Created(AudioKey key) {
    std::size_t n = 0;
    for (const auto& a : state().audios) n += a->Pool() && a->Pool()->audioKey == key ? 1 : 0;
    return n;
}

std::size_t AudioPooler::Inactive(AudioKey key) {
    auto it = state().pools.find(key);
    return it == state().pools.end() ? 0 : it->second.inactive.size();
}

void AudioPooler::Reset() {
    state().pools.clear();
    state().audios.clear();
}

}  // namespace BaseFeatures
