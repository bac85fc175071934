/*
 * Drives background music through the manager on a headless world and measures fades by reading
 * the source's volume frame by frame. Requests go in through PlayMusic or ChangeMusic, the
 * fixture's helpers step the world, and the checks then look at which clip the current theme holds
 * and which clips still sound. A change of music takes two stages of about a second each: the old
 * clip fades out, then the new one fades in. The tests therefore choose their step counts to land
 * inside a stage, just past it, or past both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/audio/Audio.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioUtilities.h"
#include "framework/audio/AudioWorld.h"
#include "platform/core/GameObject.h"

namespace {

using BaseFeatures::Audio;
using BaseFeatures::AudioKey;
using BaseFeatures::AudioManager;
using BaseFeatures::AudioPooler;
using BaseFeatures::AudioUtilities;
using qf::test::ToneClip;

constexpr float kVolume = 0.3f;
constexpr int kFadeFrames = 60;  // one second at the test step

class AudioMusicTest : public testing::Test {
  protected:
    // The volume of `audio`'s source after each of `frames` frames.
    std::vector<float> Track(Audio* audio, int frames) {
        // Each pass steps first and samples afterwards, so element i holds the volume after i + 1
        // frames. A half-way check on a 60-frame fade thus reads index 29, not 30.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            out.push_back(audio->Source()->Volume());
        }
        return out;
    }
    // Frames until `condition` holds, at most `limit`.
    template <typename F>
    int FramesUntil(F condition, int limit = 400) {
        // The condition is tested after a step, so the smallest result is 1 even if it held on
        // entry. Running out of frames gives -1, which the callers' lower bounds turn into a
        // failure.
        for (int i = 1; i <= limit; ++i) {
            world.StepFrames(1);
            if (condition()) return i;
        }
        return -1;
    }
    // Looks at the sources on the manager's holder object rather than at the current theme, so a
    // clip that sounds on some other source there is found too. Clips match by shared pointer
    // identity, not by name.
    bool AnyPlaying(const std::shared_ptr<platform::audio::AudioClip>& clip) const {
        for (auto* s : AudioManager::Holder()->GetComponents<platform::audio::AudioSource>()) {
            if (s->Clip() == clip && s->IsPlaying()) return true;
        }
        return false;
    }

    // Declaration order matters: `audio` must be built first, because its constructor starts the
    // manager and the two references below are bound from it.
    qf::test::AudioWorld audio;
    qf::test::HeadlessWorld& world = audio.world;
    AudioManager& manager = audio.Manager();
    std::shared_ptr<platform::audio::AudioClip> first = ToneClip(10.0f, 8000, 1, 220.0f, "first");
    std::shared_ptr<platform::audio::AudioClip> second = ToneClip(10.0f, 8000, 1, 330.0f, "second");
    std::shared_ptr<platform::audio::AudioClip> third = ToneClip(10.0f, 8000, 1, 440.0f, "third");
};

TEST_F(AudioMusicTest, TheFirstMusicLoopsAndFadesInOverOneSecond) {
    manager.PlayMusic(first, kVolume);
    Audio* music = manager.MusicTheme();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Source()->Loop());
    EXPECT_FLOAT_EQ(music->Source()->Volume(), 0.0f);
    const std::vector<float> volumes = Track(music, kFadeFrames);
    for (std::size_t i = 1; i < volumes.size(); ++i) EXPECT_GE(volumes[i], volumes[i - 1]) << i;
    // Index 29 is the sample after 30 of 60 frames, so about 0.15 is expected. The tolerance of
    // 0.02 leaves room for a frame of offset.
    EXPECT_NEAR(volumes[kFadeFrames / 2 - 1], kVolume / 2, 0.02f);
    EXPECT_NEAR(volumes.back(), kVolume, 0.002f);
    // Sixty frames only bring the volume near its target; two more let the fade finish, so the
    // exact value can be compared.
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(music->Source()->Volume(), kVolume);
    world.StepSeconds(15.0f);  // past the clip's length: a loop is never returned
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(manager.AudioUpdateCount(), 0u);
}

TEST_F(AudioMusicTest, PlayingMusicAgainFadesTheOldOutThenTheNewIn) {
    manager.PlayMusic(first, kVolume);
    world.StepSeconds(2.0f);
    Audio* old = manager.MusicTheme();

    // The second request must leave the volume alone until a frame runs. `old` is kept from before
    // the request so that the fade-out is measured on the outgoing source.
    manager.PlayMusic(second, kVolume);
    EXPECT_FLOAT_EQ(old->Source()->Volume(), kVolume);
    // Stopping after 58 of the 60 frames keeps the samples inside the fade-out, where the theme
    // must still be the first clip and the second must be silent.
    const std::vector<float> out = Track(old, kFadeFrames - 2);
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LE(out[i], out[i - 1]) << i;
    EXPECT_LT(out.back(), 0.01f);
    EXPECT_EQ(manager.MusicTheme()->Source()->Clip(), first);  // until the fade-out completes
    EXPECT_FALSE(AnyPlaying(second));

    // On completion the old one is stopped and returned and the new one comes in.
    const int more = FramesUntil([&] { return manager.MusicTheme()->Source()->Clip() != first; });
    EXPECT_GE(more, 1);
    EXPECT_LE(more, 4);
    Audio* next = manager.MusicTheme();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Source()->Clip(), second);
    EXPECT_FALSE(AnyPlaying(first));
    EXPECT_LT(next->Source()->Volume(), 0.01f);
    const std::vector<float> in = Track(next, kFadeFrames + 2);
    for (std::size_t i = 1; i < in.size(); ++i) EXPECT_GE(in[i], in[i - 1]) << i;
    EXPECT_FLOAT_EQ(in.back(), kVolume);
    // Both clips were played with one created MUSIC object, so `next` is the same Audio as `old`.
    // A pointer kept across a change therefore follows the new music.
    EXPECT_EQ(AudioPooler::Created(AudioKey::MUSIC), 1u);  // the returned source was reused
}

TEST_F(AudioMusicTest, AChangeDuringTheFadeOutReplacesTheClipWaitingToComeIn) {
    manager.PlayMusic(first, kVolume);
    world.StepSeconds(2.0f);
    AudioUtilities::ChangeMusic(second, kVolume);
    world.StepFrames(20);
    // Twenty frames in, the first clip is still fading out and the second only waits, so the third
    // can take its place.
    AudioUtilities::ChangeMusic(third, 0.5f);
    bool secondEverPlayed = false;
    // The fade under way is not restarted: the new music comes in a second after the first request.
    const int frames = FramesUntil([&] {
        secondEverPlayed |= AnyPlaying(second);
        return manager.MusicTheme()->Source()->Clip() != first;
    });
    EXPECT_GE(frames, kFadeFrames - 20);
    EXPECT_LE(frames, kFadeFrames - 20 + 4);
    ASSERT_EQ(manager.MusicTheme()->Source()->Clip(), third);
    world.StepSeconds(1.5f);
    secondEverPlayed |= AnyPlaying(second);
    EXPECT_FALSE(secondEverPlayed);
    EXPECT_FALSE(AnyPlaying(first));
    EXPECT_FLOAT_EQ(manager.MusicTheme()->Source()->Volume(), 0.5f);
}

TEST_F(AudioMusicTest, AChangeAfterTheCrossFadeStartsANewOne) {
    manager.PlayMusic(first, kVolume);
    world.StepSeconds(2.0f);
    manager.PlayMusic(second, kVolume);
    // Fade-out and fade-in together take about two seconds, so after 2.5 the cross-fade is over
    // and the third request begins a new one. The final 1.1 seconds cover only its fade-out, which
    // is why the clip is checked and not the volume.
    world.StepSeconds(2.5f);
    manager.PlayMusic(third, kVolume);
    world.StepSeconds(1.1f);
    EXPECT_EQ(manager.MusicTheme()->Source()->Clip(), third);
}

TEST_F(AudioMusicTest, ASceneLoadCancelsTheCrossFadeAndTheNextChangeStillComesIn) {
    world.Engine().RegisterScene("Next", [] {});
    manager.PlayMusic(first, kVolume);
    world.StepSeconds(2.0f);
    manager.PlayMusic(second, kVolume);
    // Twenty frames leave the fade-out unfinished when the scene load begins, so there is a fade
    // to cancel.
    world.StepFrames(20);
    world.Engine().LoadSceneAsync("Next");
    world.StepSeconds(2.0f);
    // The fade stopped where it was; the old music plays on and the waiting clip never came in.
    EXPECT_EQ(manager.MusicTheme()->Source()->Clip(), first);
    EXPECT_TRUE(AnyPlaying(first));
    EXPECT_FALSE(AnyPlaying(second));
    EXPECT_GT(manager.MusicTheme()->Source()->Volume(), 0.0f);

    // The cancelled fade must not leave the manager believing one is still under way, or this
    // request would only replace the waiting clip and never come in.
    manager.PlayMusic(third, kVolume);
    world.StepSeconds(1.1f);
    EXPECT_EQ(manager.MusicTheme()->Source()->Clip(), third);
    EXPECT_FALSE(AnyPlaying(first));
}

TEST_F(AudioMusicTest, AChangeInTheFirstFrameAfterAnUnloadThatCutACrossFadeStillComesIn) {
    // The new scene asks for its music as soon as it is there.
    world.Engine().RegisterScene("Next", [] {});
    manager.PlayMusic(first, kVolume);
    world.StepSeconds(2.0f);
    manager.PlayMusic(second, kVolume);
    world.StepFrames(20);
    world.Engine().LoadSceneAsync("Next");
    // A single frame makes the new scene active, and the assertion confirms it. The request below
    // therefore arrives at the earliest moment after the cut, without the two idle seconds of the
    // test above.
    world.StepFrames(1);
    ASSERT_EQ(world.Engine().ActiveScene().Name(), "Next");
    manager.PlayMusic(third, kVolume);
    world.StepSeconds(1.1f);
    EXPECT_EQ(manager.MusicTheme()->Source()->Clip(), third);
    EXPECT_FALSE(AnyPlaying(first));
    EXPECT_FALSE(AnyPlaying(second));
}

TEST_F(AudioMusicTest, ChangingMusicWhenNoneIsPlayingStartsIt) {
    // With no theme there is nothing to fade out: the call logs the fact and the theme exists at
    // once, so 1.1 seconds are enough for the whole fade-in.
    AudioUtilities::ChangeMusic(first, kVolume);
    EXPECT_TRUE(world.Logged("no music plays"));
    ASSERT_NE(manager.MusicTheme(), nullptr);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(manager.MusicTheme()->Source()->Volume(), kVolume);
}

TEST_F(AudioMusicTest, ChangeVolumeMovesFromTheCurrentLevelOverOneSecond) {
    manager.PlayMusic(first, kVolume);
    world.StepSeconds(1.5f);
    Audio* music = manager.MusicTheme();
    music->ChangeVolume(0.9f);
    EXPECT_FLOAT_EQ(music->Source()->Volume(), kVolume);
    // The call itself leaves the level at 0.3. Index 30 is sampled after 31 frames, about
    // half-way, so it must lie strictly between 0.3 and 0.9.
    const std::vector<float> v = Track(music, kFadeFrames + 2);
    EXPECT_GT(v[kFadeFrames / 2], kVolume);
    EXPECT_LT(v[kFadeFrames / 2], 0.9f);
    EXPECT_FLOAT_EQ(v.back(), 0.9f);
}

TEST_F(AudioMusicTest, ANewerFadeTakesOverFromOneStillRunning) {
    manager.PlayMusic(first, kVolume);
    world.StepFrames(20);
    Audio* music = manager.MusicTheme();
    music->ChangeVolume(0.1f);  // the fade-in still has 40 frames to go
    // Sixty-five frames outlast both the new fade and the 40 frames left of the old one. Had the
    // old fade kept writing, the last value could not be relied on to be 0.1.
    const std::vector<float> v = Track(music, kFadeFrames + 5);
    EXPECT_FLOAT_EQ(v.back(), 0.1f);
}

TEST_F(AudioMusicTest, StopAfterATimeReturnsTheSoundThen) {
    Audio* a = AudioPooler::Spawn(AudioKey::SOUND_FX, first, true, 1.0f);
    a->Play(1.0f);
    a->Stop(0.5f);
    // The samples at 0.45 and 0.55 seconds bracket the requested stop at 0.5. The inactive count
    // then shows that the sound went back to its pool and did not merely fall silent.
    world.StepSeconds(0.45f);
    EXPECT_TRUE(a->IsPlaying());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 1u);
}

}  // namespace
