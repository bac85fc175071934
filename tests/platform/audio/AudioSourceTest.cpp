/*
 * Tests audio sources against a device that makes no sound, so playback can be measured in frames.
 * Each test gets a headless world, a fresh null device and one source; it starts the source, steps
 * the world, and reads the state back from the source or the device. The cases cover timing,
 * seeking, looping, enabling, gain, copying, destruction and replacing the device.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/ToneClip.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::audio::AudioSource;
using platform::audio::AudioSystem;
using platform::audio::NullAudioDevice;

class AudioSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        // A new device for each test means that voice counts and numbers start afresh, which the
        // checks on voice 1 depend on.
        AudioSystem::Instance().UseNullDevice();
        source = platform::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    NullAudioDevice& Device() {
        // The cast is valid only because SetUp installed a null device. The device is looked up on
        // each call because it can be replaced during a test.
        return static_cast<NullAudioDevice&>(AudioSystem::Instance().Device());
    }
    // Frames until the source stops, or -1.
    int FramesUntilSilent(int limit = 1000) {
        // Steps before it looks, so the result is the number of the frame on which the source
        // stopped. The limit keeps a source that never ends from hanging the test.
        for (int i = 1; i <= limit; ++i) {
            world.StepFrames(1);
            if (!source->IsPlaying()) return i;
        }
        return -1;
    }

    qf::test::HeadlessWorld world;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotEndsWhenFrameTimeTimesPitchCoversTheClip) {
    struct Case {
        float length;
        float pitch;
        int frames;
    };
    // At 1/60 s a frame: 1 s at pitch 1 is 60 frames, at pitch 2 it is 30, at 0.5 it is 120.
    for (const Case c : {Case{1.0f, 1.0f, 60}, Case{1.0f, 2.0f, 30}, Case{1.0f, 0.5f, 120},
                         Case{0.25f, 1.0f, 15}}) {
        source->SetClip(qf::test::ToneClip(c.length));
        source->SetPitch(c.pitch);
        source->Play();
        ASSERT_TRUE(source->IsPlaying());
        EXPECT_EQ(FramesUntilSilent(), c.frames) << c.length << " s at pitch " << c.pitch;
        // A one-shot that has ended reports position 0, not the clip's length.
        EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, PositionFollowsPlaybackAndCanBeSet) {
    source->SetClip(qf::test::ToneClip(2.0f));
    source->SetTime(0.5f);  // set while stopped: the next play starts there
    source->Play();
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    world.StepFrames(30);
    EXPECT_NEAR(source->Time(), 1.0f, 1e-3f);
    // Five frames cover only 0.083 s of the remaining 0.09 s, so the sound ends on the sixth.
    source->SetTime(1.91f);  // 0.09 s left: 6 frames
    EXPECT_EQ(FramesUntilSilent(), 6);
    source->Play();  // a new play starts from the top again
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, StartingPastTheEndEndsAOneShotAtOnceAndWrapsALoop) {
    source->SetClip(qf::test::ToneClip(1.0f));
    source->SetTime(1.5f);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    // The start position is set again because the play above has already used it up. In a 1 s
    // loop, 1.5 s wraps to 0.5 s.
    source->SetTime(1.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, SeekingPastTheEndWhilePlayingEndsAOneShotAndWrapsALoop) {
    struct Case {
        bool loop;
        bool playing;
        float time;
    };
    // Seeking to 2.5 s in a 1 s clip ends the one-shot, which then reports 0. The loop drops two
    // whole rounds and carries on at 0.5 s.
    for (const Case c : {Case{false, false, 0.0f}, Case{true, true, 0.5f}}) {
        source->SetClip(qf::test::ToneClip(1.0f));
        source->SetLoop(c.loop);
        source->Play();
        world.StepFrames(6);
        source->SetTime(2.5f);
        EXPECT_EQ(source->IsPlaying(), c.playing) << "loop " << c.loop;
        EXPECT_NEAR(source->Time(), c.time, 1e-4f) << "loop " << c.loop;
    }
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndWraps) {
    source->SetClip(qf::test::ToneClip(0.5f));
    source->SetLoop(true);
    source->Play();
    world.StepFrames(45);  // 0.75 s
    EXPECT_TRUE(source->IsPlaying());
    // 45 frames are one and a half rounds of the 0.5 s clip, which leaves 0.25 s.
    EXPECT_NEAR(source->Time(), 0.25f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    source->SetClip(qf::test::ToneClip(1.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play on a disabled source is refused with a log line, so the caller has to play again once
    // the source is enabled.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(world.Logged("disabled audio source"));
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlaybackTimeIgnoresTheGameTimeScale) {
    source->SetClip(qf::test::ToneClip(1.0f));
    platform::Time::SetTimeScale(0.0f);
    source->Play();
    EXPECT_EQ(FramesUntilSilent(), 60);
    // The time scale is global, so it is put back for the tests that follow.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, WithoutAClipItWarnsAndEndsAtOnce) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(world.Logged("has no clip"));
}

TEST_F(AudioSourceTest, GainIsVolumeTimesTheGroupLevelsAndFollowsTheMixer) {
    platform::audio::AudioMixer mixer;
    auto& sfx = mixer.AddGroup("SFX", mixer.Master());
    mixer.ExposeVolume("MasterVolume", mixer.Master());
    mixer.ExposeVolume("SFXVolume", sfx);
    source->SetClip(qf::test::ToneClip(5.0f));
    source->SetOutputAudioMixerGroup(&sfx);
    source->SetVolume(0.5f);
    source->Play();
    // Voice 1 is the first sound started on the fresh device. Both groups are still at 0 dB, a
    // factor of 1, which leaves the source's own volume of 0.5.
    EXPECT_FLOAT_EQ(Device().Gain(1), 0.5f);

    mixer.SetFloat("SFXVolume", -20.0f);
    world.StepFrames(1);
    // -20 dB is a factor of 0.1, so 0.5 * 0.1 = 0.05. A frame is stepped after each mixer change
    // before the gain of the running voice is read.
    EXPECT_NEAR(Device().Gain(1), 0.05f, 1e-5f);
    mixer.SetFloat("MasterVolume", -80.0f);
    world.StepFrames(1);
    // Exactly 0 is expected: -80 dB is treated as silence, not as the factor of 0.0001 that the
    // formula would give.
    EXPECT_FLOAT_EQ(Device().Gain(1), 0.0f);
    EXPECT_TRUE(source->IsPlaying());  // silenced, not stopped
    mixer.SetFloat("MasterVolume", 0.0f);
    mixer.SetFloat("SFXVolume", 0.0f);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Device().Gain(1), 0.5f);
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayback) {
    source->SetClip(qf::test::ToneClip(1.0f));
    source->SetLoop(true);
    source->SetPitch(1.5f);
    source->SetVolume(0.25f);
    source->Play();
    auto* copy =
        platform::GameObject::Instantiate(source->gameObject())->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Clip(), source->Clip());
    EXPECT_TRUE(copy->Loop());
    EXPECT_FLOAT_EQ(copy->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(copy->Volume(), 0.25f);
    // The original is playing when it is copied, yet the copy starts silent. It takes a voice of
    // its own only when played, which makes two.
    EXPECT_FALSE(copy->IsPlaying());
    copy->Play();
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_EQ(Device().VoiceCount(), 2u);
}

TEST_F(AudioSourceTest, ADestroyedSourceGivesItsVoiceBack) {
    source->SetClip(qf::test::ToneClip(1.0f));
    source->Play();
    EXPECT_EQ(Device().VoiceCount(), 1u);
    platform::GameObject::Destroy(&source->gameObject());
    // The voice and the system's entry for the source are checked after a frame has been stepped.
    // A voice left behind would go on playing with no owner.
    world.StepFrames(1);
    EXPECT_EQ(Device().VoiceCount(), 0u);
    EXPECT_EQ(AudioSystem::Instance().SourceCount(), 0u);
}

TEST_F(AudioSourceTest, AReplacedDeviceEndsTheOldSoundsAndPlaysOnTheNewOne) {
    source->SetClip(qf::test::ToneClip(1.0f));
    source->Play();
    // The voice belonged to the device being replaced, so the source must report that it stopped,
    // with no frame stepped in between. Playing again takes a voice on the new device.
    AudioSystem::Instance().UseNullDevice();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OutOfRangeSettingsAreClamped) {
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    source->SetPitch(100.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), platform::audio::kMaxPitch);
    // NaN compares false with both limits, so an ordinary clamp would let it through. It needs its
    // own rule, which falls back to normal pitch.
    source->SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
}

}  // namespace
