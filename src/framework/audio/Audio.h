#pragma once
// One pooled sound: an audio source on the manager's holder and the pool it goes back to. The
// setters return the sound so that calls chain.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/audio/AudioPooler.h"
#include "framework/tweens/ChangeFloat.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace BaseFeatures {

class Audio {
  public:
    static constexpr float kFadeSeconds = 1.0f;

    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool IsPlaying() const;

    Audio& SetPooler(AudioPooler::AudioPool* pool);
    Audio& SetAudioSource(platform::audio::AudioSource* audioSource);
    Audio& SetOutput(platform::audio::AudioMixerGroup* mixerGroup);
    Audio& SetClip(std::shared_ptr<platform::audio::AudioClip> clip, bool loop, float pitch);
    Audio& SetTimeOutCallback(std::function<void()> callback);

    // Volume, from the start, enabled and playing; a one-shot then watches for its end.
    void Play(float volume);
    void PlayAtPosition(float volume, float playbackPosition);
    // Stops and goes back to the pool. A one-shot's end check still comes on the next frame and
    // runs the time-out callback, as when the sound ends by itself.
    void Stop();
    // Stop() after `time` seconds, unless the sound has been handed out again by then.
    void Stop(float time);
    float GetPlaybackPosition() const;

    // One-second volume progressions on the holder; a scene unload cancels them.
    void FadeIn(float volume);
    void FadeOut(std::function<void()> complete, float volume);
    void ChangeVolume(float volumeTarget);
    // True in the frames a fade of this sound is running.
    bool IsFading() const;

    platform::audio::AudioSource* Source() const { return audioSource.Get(); }
    AudioPooler::AudioPool* Pool() const { return myPool; }
    // Out of the pool: its source is enabled.
    bool IsSpawned() const;

  private:
    friend class AudioManager;
    friend class AudioPooler;

    void Start(float volume, float playbackPosition);
    void SubscribeEndCheck();
    // The end check, run every frame while a one-shot plays.
    void OnDespawn();
    void Fade(float from, float to, std::function<void()> complete);

    AudioPooler::AudioPool* myPool = nullptr;
    platform::ObjectRef<platform::audio::AudioSource> audioSource;
    std::function<void()> timeOutCallback;
    bool endCheckSubscribed_ = false;
    // Counts the times the pool handed this sound out: a delayed stop belongs to one of them.
    std::uint64_t handedOut_ = 0;
    // Fades and delayed stops hold this weakly: a sound that is gone runs none of them.
    std::shared_ptr<Audio*> alive_ = std::make_shared<Audio*>(this);
    // The newest fade, until it completes; it takes over from an older one still running.
    std::shared_ptr<ChangeFloat> fade_;
};

}  // namespace BaseFeatures
