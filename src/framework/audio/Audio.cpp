#include "framework/audio/Audio.h"

#include "framework/audio/AudioManager.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Time.h"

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

void Audio::SubscribeEndCheck() {
    if (endCheckSubscribed_) return;
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->SubscribeAudioUpdate(this);
    endCheckSubscribed_ = true;
}

void Audio::OnDespawn() {
    auto* source = Source();
    if (source && source->IsPlaying()) return;
    endCheckSubscribed_ = false;
    if (AudioManager* manager = AudioManager::Instance()) manager->UnsubscribeAudioUpdate(this);
    std::function<void()> callback = std::move(timeOutCallback);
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
    AnimationExtensions::DOSchedule(
        *source,
        [alive] {
            if (auto self = alive.lock()) (*self)->Stop();
        },
        time);
}

float Audio::GetPlaybackPosition() const {
    const auto* source = Source();
    return source ? source->Time() : 0.0f;
}

bool Audio::IsFading() const {
    return fading_ && fadeFrame_ >= platform::Time::FrameCount() - 1;
}

void Audio::Fade(float from, float to, std::function<void()> complete) {
    auto* source = Source();
    if (!source) return;
    const std::uint64_t generation = ++fadeGeneration_;
    fading_ = true;
    fadeFrame_ = platform::Time::FrameCount();
    source->SetVolume(from);
    std::weak_ptr<Audio*> alive = alive_;
    auto progression = AnimationExtensions::DOFloatProgression(
        *source, from, to, [alive, generation](float value) {
            auto self = alive.lock();
            if (!self || (*self)->fadeGeneration_ != generation) return;
            Audio& audio = **self;
            if (auto* s = audio.Source()) s->SetVolume(value);
            audio.fadeFrame_ = platform::Time::FrameCount();
        });
    progression->SetDuration(kFadeSeconds)
        .SetCurve(PresetCurves::InOutEase())
        .OnComplete([alive, generation, complete = std::move(complete)] {
            auto self = alive.lock();
            if (!self || (*self)->fadeGeneration_ != generation) return;
            (*self)->fading_ = false;
            if (complete) complete();
        })
        .Play();
}

void Audio::FadeIn(float volume) {
    if (!Source()) return;
    Start(0.0f, 0.0f);
    Fade(0.0f, volume, nullptr);
}

void Audio::FadeOut(std::function<void()> complete, float volume) {
    std::weak_ptr<Audio*> alive = alive_;
    Fade(volume, 0.0f, [alive, complete = std::move(complete)] {
        if (auto self = alive.lock()) (*self)->Stop();
        if (complete) complete();
    });
}

void Audio::ChangeVolume(float volumeTarget) {
    auto* source = Source();
    if (!source) return;
    Fade(source->Volume(), volumeTarget, nullptr);
}

}  // namespace BaseFeatures
