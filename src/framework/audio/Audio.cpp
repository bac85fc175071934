/*
 * Plays one pooled sound on its source and gives it back when it is stopped or runs out. Play,
 * PlayAtPosition and FadeIn go through Start, which registers a non-looping sound with
 * AudioManager; the manager then calls OnDespawn each frame until the source has stopped. Delayed
 * stops and fades hold the sound weakly and compare handedOut_ or fade_ before acting, so work
 * left from an earlier use does not touch a later one.
 */
#include "framework/audio/Audio.h"

#include "framework/audio/AudioManager.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"

namespace BaseFeatures {

bool Audio::IsPlaying() const {
    const auto* source = Source();
    return source && source->IsPlaying();
}

bool Audio::IsSpawned() const {
    const auto* source = Source();
    return source && source->Enabled();
}

Audio& Audio::SetPooler(AudioPooler::AudioPool* pool) {
    myPool = pool;
    return *this;
}

Audio& Audio::SetAudioSource(platform::audio::AudioSource* source) {
    audioSource.Reset(source);
    return *this;
}

Audio& Audio::SetOutput(platform::audio::AudioMixerGroup* mixerGroup) {
    if (auto* source = Source()) source->SetOutputAudioMixerGroup(mixerGroup);
    return *this;
}

Audio& Audio::SetClip(std::shared_ptr<platform::audio::AudioClip> clip, bool loop, float pitch) {
    if (auto* source = Source()) {
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->SetPitch(pitch);
    }
    return *this;
}

Audio& Audio::SetTimeOutCallback(std::function<void()> callback) {
    timeOutCallback = std::move(callback);
    return *this;
}

// SetClip has to come first, since the loop flag read here decides whether the sound's end is
// watched.
void Audio::Start(float volume, float playbackPosition) {
    auto* source = Source();
    if (!source) return;
    source->SetVolume(volume);
    source->SetEnabled(true);
    source->Stop();  // a sound played again starts over from the position asked for
    source->SetTime(playbackPosition);
    source->Play();
    if (!source->Loop()) SubscribeEndCheck();
}

void Audio::Play(float volume) {
    Start(volume, 0.0f);
}

void Audio::PlayAtPosition(float volume, float playbackPosition) {
    Start(volume, playbackPosition);
}

// A sound restarted before its end keeps its one check. Without a manager the flag stays false, so
// a later start tries again.
void Audio::SubscribeEndCheck() {
    if (endCheckSubscribed_) return;
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->SubscribeAudioUpdate(this);
    endCheckSubscribed_ = true;
}

// A source that is gone counts as ended. The callback is taken out before the despawn and runs
// last, so it can spawn this same sound again and set a new callback without losing it.
void Audio::OnDespawn() {
    auto* source = Source();
    if (source && source->IsPlaying()) return;
    endCheckSubscribed_ = false;
    if (AudioManager* manager = AudioManager::Instance()) manager->UnsubscribeAudioUpdate(this);
    std::function<void()> callback = std::move(timeOutCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    timeOutCallback = nullptr;
    AudioPooler::Despawn(this);
    if (callback) callback();
}

void Audio::Stop() {
    if (auto* source = Source()) source->Stop();
    AudioPooler::Despawn(this);
}

void Audio::Stop(float time) {
    auto* source = Source();
    if (!source) return;
    std::weak_ptr<Audio*> alive = alive_;
    // The stop remembers the current hand-out. If it was scheduled at count 3 and the pool has
    // since handed the sound out as 4, it does nothing.
    AnimationExtensions::DOSchedule(
        *source,
        [alive, handedOut = handedOut_] {
            auto self = alive.lock();
            if (self && (*self)->handedOut_ == handedOut) (*self)->Stop();
        },
        time);
}

float Audio::GetPlaybackPosition() const {
    const auto* source = Source();
    return source ? source->Time() : 0.0f;
}

bool Audio::IsFading() const {
    // A fade killed with its key (a scene unload) has left the driver's run without completing.
    return fade_ && fade_->SubscriptionCount() != 0;
}

void Audio::Fade(float from, float to, std::function<void()> complete) {
    auto* source = Source();
    if (!source) return;
    source->SetVolume(from);
    // Created without a callback, because the callback has to compare against this object's
    // address. Replacing fade_ also retires an older fade at once, and that fade's completion
    // callback will not run.
    fade_ = AnimationExtensions::DOFloatProgression(*source, from, to, nullptr);
    // Only the newest fade of a sound acts: an older one still running writes nothing.
    const auto current = [alive = std::weak_ptr<Audio*>(alive_), fade = fade_.get()]() -> Audio* {
        auto self = alive.lock();
        return self && (*self)->fade_.get() == fade ? *self : nullptr;
    };
    fade_->SetUpdateCallback([current](float value) {
        if (Audio* audio = current()) {
            if (auto* s = audio->Source()) s->SetVolume(value);
        }
    });
    fade_->SetDuration(kFadeSeconds)
        .SetCurve(PresetCurves::InOutEase())
        .OnComplete([current, complete = std::move(complete)] {
            Audio* audio = current();
            if (!audio) return;
            // Cleared before `complete` runs, so a fade started from there is not wiped out.
            audio->fade_ = nullptr;
            if (complete) complete();
        })
        .Play();
}

void Audio::FadeIn(float volume) {
    if (!Source()) return;
    Start(0.0f, 0.0f);
    Fade(0.0f, volume, nullptr);
}

// `volume` is the level the fade starts from, not its target. The sound is stopped before
// `complete` runs, and `complete` is skipped if there is no source or a newer fade takes over.
void Audio::FadeOut(std::function<void()> complete, float volume) {
    std::weak_ptr<Audio*> alive = alive_;
    Fade(volume, 0.0f, [alive, complete = std::move(complete)] {
        if (auto self = alive.lock()) (*self)->Stop();
        if (complete) complete();
    });
}

// Starts from the present volume to avoid a jump. Called during a FadeOut it replaces that fade,
// so the sound plays on.
void Audio::ChangeVolume(float volumeTarget) {
    auto* source = Source();
    if (!source) return;
    Fade(source->Volume(), volumeTarget, nullptr);
}

}  // namespace BaseFeatures
