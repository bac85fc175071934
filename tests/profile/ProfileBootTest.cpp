/*
 * Runs profile start-up against the real asset folder and checks what reaches the file. The
 * fixture sets up and restores the shared catalogue, and each test boots the profile before it
 * creates the DataManager, then steps frames so that loading and saving can happen.
 */
#include "profile/ProfileBoot.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/assets/AssetCatalogue.h"
#include "platform/prefs/DumpProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::DataManager;

struct ProfileBootTest : ::testing::Test {
    HeadlessWorld world;
    void SetUp() override {
        platform::assets::AssetCatalogue::Instance().Clear();
        platform::assets::AssetCatalogue::Instance().SetRoot(QF_SOURCE_ASSET_DIR);
    }
    void TearDown() override {
        // The manager goes before the profile is shut down, the reverse of the order in which the
        // tests start them.
        DataManager::DestroySingleton();
        DataManager::OnLoaded().Clear();
        QuorvaneFighter::Scripts::ShutdownProfile();
        platform::assets::AssetCatalogue::Instance().Clear();
        platform::assets::AssetCatalogue::Instance().SetRoot(
            platform::assets::AssetCatalogue::DefaultRoot());
    }
};

TEST_F(ProfileBootTest, ANewPlayersProfileDumpsExactlyTheFirstStartValues) {
    int loaded = 0;
    // Subscribed before the manager exists, so that its loading cannot finish unheard.
    DataManager::OnLoaded().Subscribe([&] { ++loaded; });
    QuorvaneFighter::Scripts::BootProfile(world.DataDir());
    DataManager::CreateSingleton();
    world.StepSeconds(1.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(DataManager::Singleton()->DataWeapons.size(), 25u);
    // Both are closed first, so the dump shows what was left in the file.
    DataManager::DestroySingleton();
    QuorvaneFighter::Scripts::ShutdownProfile();

    std::ostringstream out;
    ASSERT_EQ(platform::prefs::DumpProfile(world.DataDir(), out), 0);
    // The stored value is itself JSON inside a JSON string, so its quotes appear escaped; the raw
    // literal keeps those backslashes.
    const std::string crate = R"({\"Type\":0,\"DueTime\":0,\"IsNew\":false,\"IsUnlock\":false})";
    EXPECT_EQ(out.str(), "{\"key\":\"pref_data_crates\",\"type\":\"string\",\"value\":\"[" + crate +
                             "," + crate + "," + crate + "," + crate +
                             "]\"}\n"
                             "{\"key\":\"pref_save_inventory\",\"type\":\"string\",\"value\":"
                             "\"{\\\"None\\\":{\\\"Id\\\":-1,\\\"Rank\\\":0,\\\"Level\\\":1,"
                             "\\\"Ticket\\\":0,\\\"IsUnlocked\\\":true}}\"}\n"
                             "{\"key\":\"pref_tutorial\",\"type\":\"string\",\"value\":\"[]\"}\n");
}

TEST_F(ProfileBootTest, ChangesOfAFrameAreCommittedAtItsEnd) {
    QuorvaneFighter::Scripts::BootProfile(world.DataDir());
    DataManager::CreateSingleton();
    world.StepFrames(2);
    DataManager::Singleton()->SetGold(77);
    // The change only waits in the store until the next frame has run.
    EXPECT_EQ(platform::prefs::PreferenceStore::Current().PendingCount(), 1u);
    world.StepFrames(1);
    EXPECT_EQ(platform::prefs::PreferenceStore::Current().PendingCount(), 0u);
    // A second store has none of the first one's pending state, so finding 77 here proves that it
    // was written to the file.
    platform::prefs::PreferenceStore reader;
    ASSERT_TRUE(reader.Open(world.DataDir()));
    EXPECT_EQ(reader.GetInt("pref_gold"), 77);
}

}  // namespace
}  // namespace qf::test
