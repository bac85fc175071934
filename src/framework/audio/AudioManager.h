#pragma once
// The one audio manager: a surviving object "AudioManager" whose child "AudioHolder" carries every
// audio source, the mixer loaded in the background, the music that plays and the per-frame end
// checks of the one-shot sounds.
//
// Two cases are settled here: a sound requested before the mixer has arrived plays unrouted at
// full group level (its source is routed as soon as it is next spawned with the mixer in), and a
// music change made while a cross-fade is still fading out replaces the clip waiting to come in.
#include <memory>
#include <optional>
#include <vector>

#include "framework/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace BaseFeatures {

class AudioManager final : public platform::Component {
  public:
    static constexpr const char* MUSIC = "Music";
    static constexpr const char* SFX = "SFX";
    static constexpr const char* MASTER_VOL = "MasterVolume";
    static constexpr const char* MUSIC_VOL = "MusicVolume";
    static constexpr const char* SFX_VOL = "SFXVolume";
    static constexpr const char* MIXER_ADDRESS = "AudioMixer.mixer";
    static constexpr float VOLUME_ON = 0.0f;
    static constexpr float VOLUME_OFF = -80.0f;

    // Creates the manager's object; a second call leaves the first manager in place.
    static void Initialize();

    static AudioManager* Instance();
    static platform::GameObject* Holder();
    static std::shared_ptr<platform::audio::AudioMixer> InstanceMixer();
    Audio* MusicTheme() const { return musicTheme; }

    // Raised once the mixer has loaded.
    static platform::Event<> OnCompleted;

    void PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume);
    void OnChangeMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume);

    Audio* PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume);
    Audio* PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume, float pitch);
    // Pitch in whole hundredths from lowPitch (included) to highPitch (excluded).
    Audio* PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume, float lowPitch,
                     float highPitch);
    Audio* PlaySoundAtPosition(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                               float playbackPosition);

    // Exposed mixer levels in decibels.
    void masterVolumeChanged(float value);
    void musicVolumeChanged(float value);
    void SFXVolumeChanged(float value);
    void MasterOff() { masterVolumeChanged(VOLUME_OFF); }
    void MasterOn() { masterVolumeChanged(VOLUME_ON); }
    void MusicOff() { musicVolumeChanged(VOLUME_OFF); }
    void MusicOn() { musicVolumeChanged(VOLUME_ON); }
    void SoundOff() { SFXVolumeChanged(VOLUME_OFF); }
    void SoundOn() { SFXVolumeChanged(VOLUME_ON); }

    // The per-frame end checks (AudioUpdate). Adding one twice keeps one.
    void SubscribeAudioUpdate(Audio* audio);
    void UnsubscribeAudioUpdate(Audio* audio);
    std::size_t AudioUpdateCount() const;

    // The pitch PlaySound(clip, volume, low, high) draws.
    static float RandomPitch(float lowPitch, float highPitch);

    void Update() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetLevel(std::size_t parameter, float value);
    void OnMixerLoaded(std::shared_ptr<platform::audio::AudioMixer> mixer);
    void StartMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume);
    bool ChangePending() const;

    static constexpr const char* kLevelParameters[] = {MASTER_VOL, MUSIC_VOL, SFX_VOL};
    // Switches made before the mixer arrived, applied when it does.
    std::optional<float> requestedLevels_[3];

    bool duplicate_ = false;
    platform::GameObject* audioHolder = nullptr;
    std::shared_ptr<platform::audio::AudioMixer> m_mixer;
    Audio* musicTheme = nullptr;

    // The music waiting for the current one to fade out.
    std::shared_ptr<platform::audio::AudioClip> pendingClip_;
    float pendingVolume_ = 0.0f;
    Audio* fadingOut_ = nullptr;

    std::vector<Audio*> audioUpdate_;  // null where a check left during a pass
    bool runningChecks_ = false;
    std::size_t liveChecks_ = 0;
};

}  // namespace BaseFeatures
