/*
 * Tests the mixer's tree of groups: lookup by path, volumes set in decibels through named
 * parameters, and the handling of unknown names. Levels are set on groups and multiplied from the
 * master down.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

namespace {

using platform::audio::AudioMixer;

TEST(AudioMixer, GroupsAreFoundByPathInTheOrderAdded) {
    AudioMixer mixer;
    auto& music = mixer.AddGroup("Music", mixer.Master());
    auto& sfx = mixer.AddGroup("SFX", mixer.Master());
    auto& ui = mixer.AddGroup("UI", sfx);
    EXPECT_EQ(ui.Path(), "Master/SFX/UI");
    EXPECT_EQ(mixer.FindMatchingGroups("Music"), (std::vector{&music}));
    // UI is matched as well because its path, Master/SFX/UI, contains the name.
    EXPECT_EQ(mixer.FindMatchingGroups("SFX"), (std::vector{&sfx, &ui}));
    EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());
}

TEST(AudioMixer, LevelsInDecibelsMultiplyDownTheTree) {
    struct Case {
        float masterDb;
        float groupDb;
        float gain;
    };
    // Decibels become a factor of 10^(dB / 20): -6.0206 gives 0.5, and -20 on both levels gives
    // 0.1 * 0.1 = 0.01. From -80 down the level counts as silence.
    for (const Case c : {Case{0, 0, 1.0f}, Case{-6.0206f, 0, 0.5f}, Case{-20, -20, 0.01f},
                         Case{-80, 0, 0.0f}, Case{0, -80, 0.0f}, Case{0, -200, 0.0f}}) {
        AudioMixer mixer;
        auto& sfx = mixer.AddGroup("SFX", mixer.Master());
        mixer.ExposeVolume("MasterVolume", mixer.Master());
        mixer.ExposeVolume("SFXVolume", sfx);
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", c.masterDb));
        ASSERT_TRUE(mixer.SetFloat("SFXVolume", c.groupDb));
        EXPECT_NEAR(sfx.EffectiveGain(), c.gain, 1e-4f) << c.masterDb << " / " << c.groupDb;
    }
}

TEST(AudioMixer, UnknownParametersAreLoggedAndChangeNothing) {
    qf::test::HeadlessWorld world;
    AudioMixer mixer("Game");
    mixer.ExposeVolume("MasterVolume", mixer.Master());
    // The version is shared by all mixers, so it is compared with its value just before the
    // rejected call, not with a fixed number.
    const auto version = AudioMixer::LevelsVersion();
    EXPECT_FALSE(mixer.SetFloat("Loudness", -80.0f));
    EXPECT_TRUE(world.Logged("'Loudness'"));
    EXPECT_EQ(AudioMixer::LevelsVersion(), version);
    float value = 1.0f;
    EXPECT_FALSE(mixer.GetFloat("Loudness", value));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
