#pragma once
// What the game calls to play sound: each operation goes to the audio manager. Without a manager
// the call is logged and nothing plays.
#include <memory>

#include "framework/audio/Audio.h"
#include "platform/audio/AudioClip.h"

namespace BaseFeatures {

class AudioUtilities {
  public:
    static void PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume);
    // Needs a music already playing.
    static void ChangeMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume);

    static Audio* PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume);
    static Audio* PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                            float pitch);
    static Audio* PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                            float lowPitch, float highPitch);
    static Audio* PlaySoundAtPosition(std::shared_ptr<platform::audio::AudioClip> clip,
                                      float volume, float playbackPosition);

    static void MasterVolumeOn();
    static void MasterVolumeOff();
    static void MusicVolumeOn();
    static void MusicVolumeOff();
    static void SoundVolumeOn();
    static void SoundVolumeOff();
};

}  // namespace BaseFeatures
