/*
 * Runs the play-sound command against a null audio device and checks its exit code, its printed
 * text and its use of the engine. The codes tested are 0 for a sound that played, 2 for a name
 * that is not a sound and 1 for a clip that cannot be read. The audio system and the asset
 * catalogue are singletons, so the fixture sets them up before each test and resets the catalogue
 * afterwards.
 */
#include "content/audio/PlaySoundCommand.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/audio/AudioManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::assets::AssetCatalogue;
using QuorvaneFighter::Content::PlaySoundCommand;

class PlaySoundCommandTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::audio::AudioSystem::Instance().UseNullDevice();
        AssetCatalogue::Instance().Clear();
        AssetCatalogue::Instance().SetRoot(QF_ASSET_DIR);
    }
    // Restores the default root, since a test may have pointed the catalogue at its own folder.
    void TearDown() override {
        AssetCatalogue::Instance().Clear();
        AssetCatalogue::Instance().SetRoot(AssetCatalogue::DefaultRoot());
    }
};

TEST_F(PlaySoundCommandTest, AKnownSoundPlaysToItsEndInItsOwnEngine) {
    // The test means something only if no engine is left over from earlier.
    ASSERT_FALSE(platform::Engine::HasCurrent());
    testing::internal::CaptureStdout();
    EXPECT_EQ(PlaySoundCommand("shot_laser"), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("played shot_laser"), std::string::npos) << out;
    EXPECT_NE(out.find("on null"), std::string::npos) << out;
    EXPECT_FALSE(platform::Engine::HasCurrent());
}

TEST_F(PlaySoundCommandTest, ItRunsOnTheEngineThatIsThere) {
    qf::test::HeadlessWorld world;
    // The world's own frame counter has to advance, which shows that the command stepped this
    // engine and not a new one.
    const auto frameBefore = world.Engine().Time().frameCount;
    testing::internal::CaptureStdout();
    EXPECT_EQ(PlaySoundCommand("punch"), 0);
    testing::internal::GetCapturedStdout();
    // 0.28 s of sound at 60 frames a second, plus the frames the mixer takes to arrive.
    EXPECT_GE(world.Engine().Time().frameCount - frameBefore, 17);
    EXPECT_NE(BaseFeatures::AudioManager::InstanceMixer(), nullptr);
}

TEST_F(PlaySoundCommandTest, AnUnknownNameGivesTwoAndListsTheKnownOnes) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlaySoundCommand("kaboom"), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no sound named 'kaboom'"), std::string::npos) << err;
    EXPECT_NE(err.find("cash_register"), std::string::npos) << err;
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlaySoundCommand("AudioMixer.mixer"), 2);  // an asset, but not a sound
    testing::internal::GetCapturedStderr();
}

TEST_F(PlaySoundCommandTest, AnUnreadableClipGivesOne) {
    qf::test::HeadlessWorld world;
    std::filesystem::create_directories(world.DataDir() / "audio");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the command looks for them.
    std::ofstream(world.DataDir() / "audio" / "broken.wav") << "RIFF....WAVEjunk";
    AssetCatalogue::Instance().SetRoot(world.DataDir());
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlaySoundCommand("broken"), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_TRUE(world.Logged("broken.wav"));
}

}  // namespace
