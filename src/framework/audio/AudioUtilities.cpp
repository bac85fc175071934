/*
 * Forwards static sound calls to the one audio manager, which does the actual work. Each operation
 * fetches the manager afresh through one helper, so no pointer to it is kept between calls. When
 * there is none, the helper logs the operation's name, the void operations return and those that
 * give back a sound return nullptr.
 */
#include "framework/audio/AudioUtilities.h"

#include "framework/audio/AudioManager.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

namespace {
// Takes the public operation's name so that the log tells which call found no manager. The caller
// still has to test the result.
AudioManager* Manager(const char* operation) {
    AudioManager* manager = AudioManager::Instance();
    if (!manager)
        platform::Debug::LogError(std::string("AudioUtilities.") + operation +
                                  ": there is no audio manager");
    return manager;
}
}  // namespace

void AudioUtilities::PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    if (auto* m = Manager("PlayMusic")) m->PlayMusic(std::move(clip), volume);
}

void AudioUtilities::ChangeMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    if (auto* m = Manager("ChangeMusic")) m->OnChangeMusic(std::move(clip), volume);
}

// The overloads all log as "PlaySound", so the message does not tell them apart. A caller that
// keeps the result must be ready for nullptr.
Audio* AudioUtilities::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    auto* m = Manager("PlaySound");
    return m ? m->PlaySound(std::move(clip), volume) : nullptr;
}

Audio* AudioUtilities::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                                 float pitch) {
    auto* m = Manager("PlaySound");
    return m ? m->PlaySound(std::move(clip), volume, pitch) : nullptr;
}

Audio* AudioUtilities::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                                 float lowPitch, float highPitch) {
    auto* m = Manager("PlaySound");
    return m ? m->PlaySound(std::move(clip), volume, lowPitch, highPitch) : nullptr;
}

Audio* AudioUtilities::PlaySoundAtPosition(std::shared_ptr<platform::audio::AudioClip> clip,
                                           float volume, float playbackPosition) {
    auto* m = Manager("PlaySoundAtPosition");
    return m ? m->PlaySoundAtPosition(std::move(clip), volume, playbackPosition) : nullptr;
}

// The On and Off switches set fixed mixer levels through the manager: 0 dB for on, -80 dB for off.
void AudioUtilities::MasterVolumeOn() {
    if (auto* m = Manager("MasterVolumeOn")) m->MasterOn();
}
void AudioUtilities::MasterVolumeOff() {
    if (auto* m = Manager("MasterVolumeOff")) m->MasterOff();
}
void AudioUtilities::MusicVolumeOn() {
    if (auto* m = Manager("MusicVolumeOn")) m->MusicOn();
}
void AudioUtilities::MusicVolumeOff() {
    if (auto* m = Manager("MusicVolumeOff")) m->MusicOff();
}
void AudioUtilities::SoundVolumeOn() {
    if (auto* m = Manager("SoundVolumeOn")) m->SoundOn();
}
void AudioUtilities::SoundVolumeOff() {
    if (auto* m = Manager("SoundVolumeOff")) m->SoundOff();
}

}  // namespace BaseFeatures
