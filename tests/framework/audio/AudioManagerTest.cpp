/*
 * Plays short generated tones through the audio manager in a headless world and steps time to see
 * what becomes of them. A sound takes a source from the pool, plays, and goes back when the
 * manager's end check finds it finished or stopped; that check also runs its callback. Because
 * sources are reused, many tests ask whether something from an earlier playing leaks into the
 * next. The others cover the mixer, which arrives some frames after Initialize, so volume switches
 * and routing must work before, after and without it.
 */
#include "framework/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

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

class AudioManagerTest : public testing::Test {
  protected:
    // Declared before the reference below, which is bound to a member of it.
    qf::test::AudioWorld audio;
    qf::test::HeadlessWorld& world = audio.world;
};

TEST_F(AudioManagerTest, TheManagerSurvivesOnItsObjectWithTheHolderAndStaysSingle) {
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().Name(), "AudioManager");
    ASSERT_NE(AudioManager::Holder(), nullptr);
    EXPECT_EQ(AudioManager::Holder()->Name(), "AudioHolder");
    EXPECT_EQ(AudioManager::Holder()->Parent(), &manager->gameObject());

    // A second Initialize must leave the first manager in place. The frame lets a surplus object
    // settle before the roots are counted.
    AudioManager::Initialize();
    world.StepFrames(1);
    EXPECT_EQ(AudioManager::Instance(), manager);
    // Each comparison adds 0 or 1. Both scenes are counted, because a duplicate might sit in the
    // active scene instead of the surviving one.
    int managers = 0;
    for (const auto& root : world.Engine().SurvivorScene().RootObjects())
        managers += root->Name() == "AudioManager";
    for (const auto& root : world.Engine().ActiveScene().RootObjects())
        managers += root->Name() == "AudioManager";
    EXPECT_EQ(managers, 1);
}

TEST(AudioManagerMixer, OnCompletedIsRaisedWhenTheMixerArrives) {
    qf::test::AudioWorld fresh(true, false);
    int raised = 0;
    // Subscribed before Initialize, so the event cannot be missed. The world was made with false
    // as its second argument, which leaves that call to the test.
    auto subscription = AudioManager::OnCompleted.Subscribe([&] { ++raised; });
    AudioManager::Initialize();
    EXPECT_EQ(AudioManager::InstanceMixer(), nullptr);
    fresh.world.StepFrames(2);
    EXPECT_EQ(raised, 1);
    ASSERT_NE(AudioManager::InstanceMixer(), nullptr);
    EXPECT_EQ(AudioManager::InstanceMixer()->Name(), "TestMixer");
    // The event is static and the lambda refers to a local, so a subscription left behind would
    // write to a dead variable when a later test raises it.
    AudioManager::OnCompleted.Unsubscribe(subscription);
}

TEST_F(AudioManagerTest, TwoEffectsInOneFrameTakeTwoSourcesAndAThirdReusesOne) {
    auto clip = ToneClip(0.2f);
    Audio* a = audio.Manager().PlaySound(clip, 1.0f);
    Audio* b = audio.Manager().PlaySound(clip, 1.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->Source(), b->Source());
    EXPECT_EQ(AudioPooler::Created(AudioKey::SOUND_FX), 2u);
    EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());

    // The clips last 0.2 seconds, so after 0.3 both sources are back. The third sound may take
    // either of them, but must not create another.
    world.StepSeconds(0.3f);
    EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 2u);
    Audio* c = audio.Manager().PlaySound(clip, 1.0f);
    EXPECT_TRUE(c == a || c == b);
    EXPECT_EQ(AudioPooler::Created(AudioKey::SOUND_FX), 2u);
    // The sources are components of the one holder object, so their number there has to match the
    // pool's count.
    EXPECT_EQ(AudioManager::Holder()->GetComponents<platform::audio::AudioSource>().size(), 2u);
}

TEST_F(AudioManagerTest, PoolsStopGrowingAtTheMostSoundsPlayingAtOnce) {
    // Waves of overlapping sounds: at most five play at once.
    const auto clip = ToneClip(0.25f);
    // Waves of 1, 2, 3, 4 and 5 sounds repeat four times, 60 sounds in all. The 0.3 seconds
    // outlast the 0.25 second clip, so a wave is over before the next begins and five sources are
    // enough.
    for (int wave = 0; wave < 20; ++wave) {
        for (int i = 0; i < 1 + wave % 5; ++i) audio.Manager().PlaySound(clip, 1.0f);
        world.StepSeconds(0.3f);
    }
    EXPECT_EQ(AudioPooler::Created(AudioKey::SOUND_FX), 5u);
    EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 5u);
    // Zero means that no end check is left running for a sound that has already gone back.
    EXPECT_EQ(audio.Manager().AudioUpdateCount(), 0u);
}

TEST_F(AudioManagerTest, AnEndedOneShotGoesBackAndRunsItsCallbackOnce) {
    int calls = 0;
    Audio* a = audio.Manager().PlaySound(ToneClip(0.5f), 1.0f);
    a->SetTimeOutCallback([&] { ++calls; });
    // Samples just before and just after the end of the half-second clip, at 0.45 and then 0.55
    // seconds.
    world.StepSeconds(0.45f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(a->IsSpawned());
    world.StepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a->IsSpawned());
    a->Stop();  // already back: nothing happens
    EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 1u);

    // The next sound on the same source does not inherit the callback.
    Audio* again = audio.Manager().PlaySound(ToneClip(0.1f), 1.0f);
    ASSERT_EQ(again, a);
    world.StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST(AudioTimeOut, AOneShotRunsItsCallbackOnceHoweverItEndsAndAReuseNeverRunsAnOldOne) {
    // Each case acts on a sound that has just been given a callback, and calls is how often that
    // callback must have run one second later.
    struct Case {
        const char* name;
        std::function<void(Audio&, AudioManager&)> after;  // runs right after the callback is set
        int calls;
    };
    const Case cases[] = {
        {"EndingByItself", [](Audio&, AudioManager&) {}, 1},
        {"StoppedByHand",
         [](Audio& a, AudioManager&) {
             a.Stop();
             a.Stop();  // already back: nothing happens
         },
         1},
        {"StoppedWithADelay", [](Audio& a, AudioManager&) { a.Stop(0.25f); }, 1},
        {"ReusedAfterAStopWithoutANewCallback",
         [](Audio& a, AudioManager& manager) {
             a.Stop();
             // The reuse comes before the end check has run, so the callback is still pending when
             // the source changes hands. It must be dropped, not run for the new sound.
             Audio* again = manager.PlaySound(ToneClip(0.5f), 1.0f);
             EXPECT_EQ(again, &a);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the pool counts start from zero.
        qf::test::AudioWorld audio;
        int calls = 0;
        Audio* a = audio.Manager().PlaySound(ToneClip(0.5f), 1.0f);
        ASSERT_NE(a, nullptr);
        a->SetTimeOutCallback([&] { ++calls; });
        c.after(*a, audio.Manager());
        // Holds for the stopped cases too: Stop never runs the callback on the spot, so callers
        // need not expect it inside their own call.
        EXPECT_EQ(calls, 0) << "the callback waits for the end check";
        audio.world.StepSeconds(1.0f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(a->IsSpawned());
        EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 1u);
        EXPECT_EQ(audio.Manager().AudioUpdateCount(), 0u);
    }
}

TEST_F(AudioManagerTest, ADelayedStopCutsTheSoundOnlyWhenItsTimeComes) {
    int calls = 0;
    Audio* a = audio.Manager().PlaySound(ToneClip(1.0f), 1.0f);
    a->SetTimeOutCallback([&] { ++calls; });
    // The clip lasts a second, so an end between 0.15 and 0.35 seconds can only come from the
    // delayed stop at 0.25.
    a->Stop(0.25f);
    world.StepSeconds(0.15f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(calls, 0);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, ADelayedStopOfASoundThatEndedLeavesTheNextUserOfItsSourcePlaying) {
    Audio* a = audio.Manager().PlaySound(ToneClip(0.2f), 1.0f);
    // This stop is due at 0.5 seconds, but the clip ends at 0.2. The second sound starts on the
    // same source at 0.3, and at 0.7 it has played 0.4 of its one second. If the old request were
    // still alive, it would have cut the new sound by then.
    a->Stop(0.5f);
    world.StepSeconds(0.3f);  // ended by itself and went back
    Audio* next = audio.Manager().PlaySound(ToneClip(1.0f), 1.0f);
    ASSERT_EQ(next, a);
    world.StepSeconds(0.4f);  // past the time the first playing asked to stop at
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_TRUE(next->IsSpawned());
}

TEST_F(AudioManagerTest, ALoopingSoundIsReturnedOnlyByStop) {
    // Taken straight from the pool, since the manager's PlaySound is for one-shots. No end check
    // is registered for it, so the source comes back only when Stop is called.
    Audio* loop = AudioPooler::Spawn(AudioKey::SOUND_FX, ToneClip(0.2f), true, 1.0f);
    loop->Play(1.0f);
    EXPECT_EQ(audio.Manager().AudioUpdateCount(), 0u);
    // Five times the length of the clip, so a sound that did not loop would have fallen silent.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(loop->IsSpawned());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 1u);
}

TEST_F(AudioManagerTest, RandomPitchIsAWholeNumberOfHundredthsInItsRange) {
    std::set<int> seen;
    const auto clip = ToneClip(0.05f);
    // The range 0.5 to 1.5 gives the hundredths 50 to 149, 100 values with the upper bound left
    // out. With about 30 draws for each value, missing one by chance is next to impossible.
    for (int i = 0; i < 3000; ++i) {
        Audio* a = audio.Manager().PlaySound(clip, 1.0f, 0.5f, 1.5f);
        const float pitch = a->Source()->Pitch();
        const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
        ASSERT_NEAR(pitch * 100.0f, static_cast<float>(hundredths), 1e-3f);
        seen.insert(hundredths);
        // Stopped at once, so the source can be used again and 3000 sounds do not pile up.
        a->Stop();
    }
    EXPECT_EQ(*seen.begin(), 50);
    EXPECT_EQ(*seen.rbegin(), 149);
    EXPECT_EQ(seen.size(), 100u);

    struct Case {
        float low, high, only;
    };
    // The edges of the range: equal bounds return that value, 1.15 to 1.16 leaves only 1.15
    // because the top is excluded, and reversed bounds return the first one.
    for (const Case c :
         {Case{1.0f, 1.0f, 1.0f}, Case{1.15f, 1.16f, 1.15f}, Case{2.0f, 1.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(AudioManager::RandomPitch(c.low, c.high), c.only)
            << c.low << ".." << c.high;
    }
}

TEST_F(AudioManagerTest, WithTheMasterOffSoundsStillSpawnPlayAndReturn) {
    audio.Manager().MasterOff();
    float db = 0.0f;
    ASSERT_TRUE(AudioManager::InstanceMixer()->GetFloat(AudioManager::MASTER_VOL, db));
    EXPECT_FLOAT_EQ(db, -80.0f);
    bool ended = false;
    Audio* a = audio.Manager().PlaySound(ToneClip(0.2f), 1.0f);
    ASSERT_NE(a, nullptr);
    a->SetTimeOutCallback([&] { ended = true; });
    world.StepFrames(1);
    EXPECT_TRUE(a->IsPlaying());
    // The master silences the output but not the playing itself. The sound runs its normal course,
    // so code waiting for its callback still goes on.
    EXPECT_FLOAT_EQ(a->Source()->OutputGain(), 0.0f);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(AudioPooler::Inactive(AudioKey::SOUND_FX), 1u);
    audio.Manager().MasterOn();
    EXPECT_FLOAT_EQ(a->Source()->OutputGain(), 1.0f);
}

TEST_F(AudioManagerTest, TheSwitchesSetTheirOwnParameter) {
    // Each row names a switch, the one mixer parameter it may touch and the decibels it must
    // write: -80 for off, 0 for on.
    struct Case {
        void (AudioManager::*call)();
        const char* parameter;
        float db;
    };
    const Case cases[] = {
        {&AudioManager::MasterOff, AudioManager::MASTER_VOL, -80},
        {&AudioManager::MasterOn, AudioManager::MASTER_VOL, 0},
        {&AudioManager::MusicOff, AudioManager::MUSIC_VOL, -80},
        {&AudioManager::MusicOn, AudioManager::MUSIC_VOL, 0},
        {&AudioManager::SoundOff, AudioManager::SFX_VOL, -80},
        {&AudioManager::SoundOn, AudioManager::SFX_VOL, 0},
    };
    for (const Case& c : cases) {
        // All three are first set to -10, a value no switch writes. A parameter that still reads
        // -10 was left alone, and a switch that does nothing is caught too.
        for (const char* other :
             {AudioManager::MASTER_VOL, AudioManager::MUSIC_VOL, AudioManager::SFX_VOL}) {
            AudioManager::InstanceMixer()->SetFloat(other, -10.0f);
        }
        (audio.Manager().*c.call)();
        for (const char* other :
             {AudioManager::MASTER_VOL, AudioManager::MUSIC_VOL, AudioManager::SFX_VOL}) {
            float db = 0;
            AudioManager::InstanceMixer()->GetFloat(other, db);
            EXPECT_FLOAT_EQ(db, std::string(other) == c.parameter ? c.db : -10.0f)
                << c.parameter << " / " << other;
        }
    }
    // The facade reaches the same switches.
    AudioUtilities::SoundVolumeOff();
    float db = 0;
    AudioManager::InstanceMixer()->GetFloat(AudioManager::SFX_VOL, db);
    EXPECT_FLOAT_EQ(db, -80.0f);
}

TEST_F(AudioManagerTest, EffectsGoThroughTheSfxGroupAndMusicThroughTheMusicGroup) {
    Audio* effect = audio.Manager().PlaySound(ToneClip(0.5f), 1.0f);
    audio.Manager().PlayMusic(ToneClip(5.0f), 0.3f);
    // The theme is kept by the manager, not returned by PlayMusic, so it is fetched and checked
    // before its group is read.
    ASSERT_NE(audio.Manager().MusicTheme(), nullptr);
    EXPECT_EQ(effect->Source()->OutputAudioMixerGroup()->Name(), "SFX");
    EXPECT_EQ(audio.Manager().MusicTheme()->Source()->OutputAudioMixerGroup()->Name(), "Music");
}

TEST_F(AudioManagerTest, PlayingAtAPositionStartsThatFarIn) {
    int frames = 0;
    bool ended = false;
    Audio* a = audio.Manager().PlaySoundAtPosition(ToneClip(1.0f), 1.0f, 0.5f);
    a->SetTimeOutCallback([&] { ended = true; });
    EXPECT_NEAR(a->GetPlaybackPosition(), 0.5f, 1e-4f);
    // The limit of 200 frames ends the loop if the callback never comes, and the count below then
    // fails instead of the test hanging.
    while (!ended && frames < 200) {
        world.StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames,
              30);  // the half second left is 30 frames; the check runs after the device advanced
}

TEST_F(AudioManagerTest, TheFacadeWithoutAManagerLogsAndPlaysNothing) {
    // The frame lets the destruction take effect; after it Instance() must give null, not a
    // pointer to the dead manager.
    platform::GameObject::Destroy(&audio.Manager().gameObject());
    world.StepFrames(1);
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    // The facade has to cope with a missing manager in both calls: an effect returns null and
    // music simply returns.
    EXPECT_EQ(AudioUtilities::PlaySound(ToneClip(0.1f), 1.0f), nullptr);
    AudioUtilities::PlayMusic(ToneClip(0.1f), 1.0f);
    EXPECT_TRUE(world.Logged("there is no audio manager"));
}

TEST(AudioManagerMixer, ASoundBeforeTheMixerPlaysUnroutedAndIsRoutedOnItsNextUse) {
    qf::test::AudioWorld audio(true, false);
    AudioManager::Initialize();
    AudioManager::Instance()->SoundOff();  // asked before the mixer is in: kept for it
    Audio* early = AudioManager::Instance()->PlaySound(ToneClip(0.1f), 1.0f);
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->IsPlaying());
    EXPECT_EQ(early->Source()->OutputAudioMixerGroup(), nullptr);
    // The gain is still 1 although SoundOff was called, because the source has no mixer group
    // whose volume could apply to it.
    EXPECT_FLOAT_EQ(early->Source()->OutputGain(), 1.0f);

    // Time for the first sound to end and for the mixer to load. Routing is decided when a source
    // is taken, so the same source now gets the SFX group and, with it, the volume asked for
    // earlier.
    audio.world.StepSeconds(0.2f);
    Audio* later = AudioManager::Instance()->PlaySound(ToneClip(0.1f), 1.0f);
    ASSERT_EQ(later, early);
    ASSERT_NE(later->Source()->OutputAudioMixerGroup(), nullptr);
    EXPECT_EQ(later->Source()->OutputAudioMixerGroup()->Name(), "SFX");
    EXPECT_FLOAT_EQ(later->Source()->OutputGain(), 0.0f);
}

TEST(AudioManagerMixer, AMissingMixerIsLoggedAndSoundsStillPlay) {
    // False as the first argument leaves the mixer out, and true lets the helper start the
    // manager, so the failed load is already in the log.
    qf::test::AudioWorld audio(false, true);
    EXPECT_TRUE(audio.world.Logged("AudioMixer.mixer"));
    Audio* a = AudioManager::Instance()->PlaySound(ToneClip(0.1f), 1.0f);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsPlaying());
    AudioManager::Instance()->MasterOff();  // kept, nothing to apply it to
    // Nothing can lower the gain without a mixer, so the sound plays at full volume even with the
    // master off.
    EXPECT_FLOAT_EQ(a->Source()->OutputGain(), 1.0f);
}

}  // namespace
