/*
 * Keeps one audio object alive across scenes, with the holder for sources, the mixer, the current
 * music and the list of sounds watched for their end. Awake claims the instance and starts loading
 * the mixer; levels set before it arrives are stored, and OnMixerLoaded applies them and then
 * raises OnCompleted. Update runs the end checks that Audio registers. A music change fades out
 * the current theme and starts the newest requested clip when the fade completes, while effects
 * are spawned from the pool and played at once.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "framework/collections/AssetLoadUtilities.h"
#include "framework/extensions/CommonExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

namespace {
// Built on first use, so it does not depend on the order in which statics are initialised.
platform::ObjectRef<AudioManager>& instanceRef() {
    static platform::ObjectRef<AudioManager> ref;
    return ref;
}
}  // namespace

platform::Event<> AudioManager::OnCompleted;

void AudioManager::Initialize() {
    platform::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}

AudioManager* AudioManager::Instance() {
    return instanceRef().Get();
}

platform::GameObject* AudioManager::Holder() {
    AudioManager* manager = Instance();
    return manager ? manager->audioHolder : nullptr;
}

std::shared_ptr<platform::audio::AudioMixer> AudioManager::InstanceMixer() {
    AudioManager* manager = Instance();
    return manager ? manager->m_mixer : nullptr;
}

void AudioManager::Awake() {
    if (Instance()) {
        // Tells OnDestroy to leave the pool and the instance alone, since they belong to the first
        // manager.
        duplicate_ = true;
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instanceRef().Reset(this);
    AudioPooler::Reset();
    audioHolder = platform::GameObject::Create("AudioHolder", &transform());
    audioUpdate_.reserve(32);
    // The load may finish after this manager is destroyed; the reference then turns the callback
    // into nothing.
    platform::ObjectRef<AudioManager> self(this);
    AssetLoadUtilities::LoadAssetAsync<platform::audio::AudioMixer>(
        MIXER_ADDRESS, [self](std::shared_ptr<platform::audio::AudioMixer> mixer) {
            if (self) self->OnMixerLoaded(std::move(mixer));
        });
    platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void AudioManager::OnDestroy() {
    if (duplicate_) return;
    // The holder's sources go with this object, so the sounds made on them are gone too.
    AudioPooler::Reset();
    musicTheme = nullptr;
    fadingOut_ = nullptr;
    audioUpdate_.clear();
    instanceRef().Reset();
}

// A mixer that did not load leaves the requested levels stored and OnCompleted unraised. A missing
// group or parameter is logged, but the mixer is still used.
void AudioManager::OnMixerLoaded(std::shared_ptr<platform::audio::AudioMixer> mixer) {
    if (!mixer) {
        platform::Debug::LogError(std::string("The mixer '") + MIXER_ADDRESS +
                                  "' did not load; sounds play without level switches");
        return;
    }
    for (const char* group : {MUSIC, SFX}) {
        if (mixer->FindMatchingGroups(group).empty()) {
            platform::Debug::LogError(std::string("The mixer has no group '") + group + "'");
        }
    }
    for (const char* parameter : kLevelParameters) {
        if (!mixer->HasParameter(parameter)) {
            platform::Debug::LogError(std::string("The mixer does not expose '") + parameter + "'");
        }
    }
    m_mixer = std::move(mixer);
    // Each slot holds the last value asked for before the load: 0.2 and then 0.7 applies 0.7. An
    // empty slot leaves the mixer's own level.
    for (std::size_t i = 0; i < std::size(kLevelParameters); ++i) {
        if (requestedLevels_[i]) m_mixer->SetFloat(kLevelParameters[i], *requestedLevels_[i]);
        requestedLevels_[i].reset();
    }
    if (OnCompleted.HasSubscribers()) OnCompleted.Invoke();
}

void AudioManager::Update() {
    if (liveChecks_ == 0) return;
    runningChecks_ = true;
    // Checks added during the pass wait for the next frame.
    const std::size_t n = audioUpdate_.size();
    // Goes by index because a time-out callback may start a sound and append to the list, which
    // can move its storage and invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        if (Audio* audio = audioUpdate_[i]) audio->OnDespawn();
    }
    runningChecks_ = false;
    // The sizes differ when checks were removed during the pass. With four entries and two ended,
    // the live count is 2 against a size of 4, and the two nulls are dropped.
    if (liveChecks_ != audioUpdate_.size()) {
        audioUpdate_.erase(std::remove(audioUpdate_.begin(), audioUpdate_.end(), nullptr),
                           audioUpdate_.end());
    }
}

void AudioManager::SubscribeAudioUpdate(Audio* audio) {
    if (std::find(audioUpdate_.begin(), audioUpdate_.end(), audio) != audioUpdate_.end()) return;
    audioUpdate_.push_back(audio);
    ++liveChecks_;
}

// During a pass the entry is nulled instead of erased: erasing would shift the next sound into the
// current index, skipping its check, and leave the loop's bound too high. An unknown sound returns
// early, so the live count stays right.
void AudioManager::UnsubscribeAudioUpdate(Audio* audio) {
    auto it = std::find(audioUpdate_.begin(), audioUpdate_.end(), audio);
    if (it == audioUpdate_.end()) return;
    --liveChecks_;
    if (runningChecks_) {
        *it = nullptr;
    } else {
        audioUpdate_.erase(it);
    }
}

std::size_t AudioManager::AudioUpdateCount() const {
    return liveChecks_;
}

// ---- music ----

void AudioManager::StartMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    // If nothing is spawned, musicTheme is null and the next PlayMusic starts afresh instead of
    // fading.
    musicTheme = AudioPooler::Spawn(AudioKey::MUSIC, std::move(clip), true, 1.0f);
    if (musicTheme) musicTheme->FadeIn(volume);
}

// Clips are not compared, so asking for the one already playing fades it out and starts it over.
void AudioManager::PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    if (!musicTheme) {
        StartMusic(std::move(clip), volume);
        return;
    }
    OnChangeMusic(std::move(clip), volume);
}

bool AudioManager::ChangePending() const {
    // A fade killed by a scene unload never completes; it then no longer counts as pending.
    return fadingOut_ && fadingOut_->IsFading();
}

void AudioManager::OnChangeMusic(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    if (!musicTheme) {
        platform::Debug::LogWarning(
            "A music change was asked for while no music plays; it starts instead");
        StartMusic(std::move(clip), volume);
        return;
    }
    // Kept on the manager, not in the fade's callback, so a later request can replace it. If B is
    // requested and then C during the one-second fade, C starts and B is never heard.
    pendingClip_ = std::move(clip);
    pendingVolume_ = volume;
    if (ChangePending()) return;  // the fade under way brings in the newest clip
    fadingOut_ = musicTheme;
    platform::ObjectRef<AudioManager> self(this);
    musicTheme->FadeOut(
        [self] {
            if (!self) return;
            // Cleared before the new music starts, so the next change begins a fade of its own.
            self->fadingOut_ = nullptr;
            self->StartMusic(std::move(self->pendingClip_), self->pendingVolume_);
            self->pendingClip_ = nullptr;
        },
        volume);
}

// ---- effects ----

Audio* AudioManager::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume) {
    // The result may be null. A sound that ends goes back to the pool and can be handed out again,
    // so a pointer kept longer may refer to another play.
    Audio* audio = AudioPooler::Spawn(AudioKey::SOUND_FX, std::move(clip));
    if (audio) audio->Play(volume);
    return audio;
}

Audio* AudioManager::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                               float pitch) {
    Audio* audio = AudioPooler::Spawn(AudioKey::SOUND_FX, std::move(clip), pitch);
    if (audio) audio->Play(volume);
    return audio;
}

Audio* AudioManager::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip, float volume,
                               float lowPitch, float highPitch) {
    return PlaySound(std::move(clip), volume, RandomPitch(lowPitch, highPitch));
}

Audio* AudioManager::PlaySoundAtPosition(std::shared_ptr<platform::audio::AudioClip> clip,
                                         float volume, float playbackPosition) {
    Audio* audio = AudioPooler::Spawn(AudioKey::SOUND_FX, std::move(clip));
    if (audio) audio->PlayAtPosition(volume, playbackPosition);
    return audio;
}

// Draws in whole hundredths: 0.5 and 1.5 become 50 and 150, and the pair 50 and 149 goes to
// Random. Equal or reversed bounds give the low pitch, cut to hundredths.
float AudioManager::RandomPitch(float lowPitch, float highPitch) {
    // Float products, as the callers' literals are floats: 1.15f × 100 must give 115.
    const int low = static_cast<int>(lowPitch * 100.0f);
    const int high = static_cast<int>(highPitch * 100.0f);
    if (high <= low) return static_cast<float>(low) / 100.0f;
    return static_cast<float>(CommonExtensions::Random(std::pair<int, int>{low, high - 1})) /
           100.0f;
}

// ---- mixer levels ----

void AudioManager::SetLevel(std::size_t parameter, float value) {
    // The index is not checked and must be valid for both kLevelParameters and requestedLevels_,
    // which share their order.
    if (m_mixer) {
        m_mixer->SetFloat(kLevelParameters[parameter], value);
    } else {
        requestedLevels_[parameter] = value;
    }
}

void AudioManager::masterVolumeChanged(float value) {
    SetLevel(0, value);
}
void AudioManager::musicVolumeChanged(float value) {
    SetLevel(1, value);
}
void AudioManager::SFXVolumeChanged(float value) {
    SetLevel(2, value);
}

}  // namespace BaseFeatures
