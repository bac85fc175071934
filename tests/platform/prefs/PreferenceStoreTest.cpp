/*
 * Runs the preference store and the profile dump against real files in the data directory of a
 * headless world. Stores are opened on the same directory side by side or one after another, so
 * what one has committed shows in what the next one reads. The damage tests write bad bytes where
 * the profile belongs before opening it, then look at what is left in the folder. The dump tests
 * compare the return code, the printed lines and the messages on stderr.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/prefs/DumpProfile.h"
#include "platform/prefs/RawProfile.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::prefs::PreferenceStore;

// Finds the files that a store has set aside. Directory order is unspecified, so callers use the
// count, or the element when there is exactly one.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; "profile.sqlite3" itself does not count.
        if (f.path().filename().string().rfind("profile.sqlite3.broken-", 0) == 0)
            out.push_back(f.path());
    }
    return out;
}

TEST(PreferenceStore, KeepsIntsFloatsAndStringsByKey) {
    HeadlessWorld world;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(world.DataDir()));
    EXPECT_FALSE(store.HasKey("a"));
    // The second argument comes back when the key is missing.
    EXPECT_EQ(store.GetInt("a", 7), 7);
    store.SetInt("a", -3);
    store.SetFloat("b", 0.5f);
    store.SetString("c", "普通 text");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a"), -3);
    EXPECT_EQ(store.GetFloat("b"), 0.5f);
    EXPECT_EQ(store.GetString("c"), "普通 text");
    // Asking for another type than the key holds gives the default.
    EXPECT_EQ(store.GetInt("c", 4), 4);
    // No conversion happens the other way either: the stored -3 does not come back as the text
    // "-3".
    EXPECT_EQ(store.GetString("a", "x"), "x");
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
}

TEST(PreferenceStore, ChangesReachTheFileOnlyWhenCommitted) {
    HeadlessWorld world;
    PreferenceStore writer;
    ASSERT_TRUE(writer.Open(world.DataDir()));
    writer.SetInt("gold", 10);
    writer.SetString("inventory", "{}");
    EXPECT_EQ(writer.PendingCount(), 2u);
    {
        // This reader opens the file while the writer still holds two uncommitted changes. Its
        // block ends it before Save, so the commit does not run beside a second open store.
        PreferenceStore reader;
        ASSERT_TRUE(reader.Open(world.DataDir()));
        EXPECT_FALSE(reader.HasKey("gold"));
    }
    EXPECT_TRUE(writer.Save());
    EXPECT_EQ(writer.PendingCount(), 0u);
    // A store opened after the commit has nothing but the file to read from, so these values prove
    // the write.
    PreferenceStore reader;
    ASSERT_TRUE(reader.Open(world.DataDir()));
    EXPECT_EQ(reader.GetInt("gold"), 10);
    EXPECT_EQ(reader.GetString("inventory"), "{}");
}

TEST(PreferenceStore, CloseCommitsWhatIsPending) {
    HeadlessWorld world;
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(world.DataDir()));
        // Save is not called: the end of the block destroys the store, and that alone has to
        // commit the float.
        store.SetFloat("chance", 2.5f);
        // Deleting a key that was never set must not spoil the commit of the change beside it.
        store.DeleteKey("never-there");
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(world.DataDir()));
    EXPECT_EQ(store.GetFloat("chance"), 2.5f);
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideAndANewProfileStarts) {
    // Two kinds of damage. The first has no database header at all; the second starts with the
    // proper 16 bytes (15 characters and a zero) and goes on with 4000 bytes of filler, so looking
    // at the header alone would not catch it. The zero is added as its own string because a plain
    // literal would be cut off there.
    const std::string garbage[] = {
        std::string("this is not a database at all, just text the player's disk held"),
        std::string("SQLite format 3") + std::string(1, '\0') + std::string(4000, '\x5a'),
    };
    for (const std::string& bytes : garbage) {
        HeadlessWorld world;
        const auto file = world.DataDir() / "profile.sqlite3";
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the store opens it.
        std::ofstream(file, std::ios::binary) << bytes;
        PreferenceStore store;
        EXPECT_TRUE(store.Open(world.DataDir()));
        EXPECT_TRUE(world.Logged("cannot be used"));
        EXPECT_TRUE(store.Values().empty());
        const auto aside = MovedAside(world.DataDir());
        // Has to be an ASSERT, since the next check reads element 0.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(FileBytes(aside[0]), bytes) << "the old bytes are kept, never deleted";
        // The new profile must also take writes, not just open empty.
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
    }
}

TEST(PreferenceStore, ABrokenProfileIsNeverMovedOverAnEarlierOne) {
    HeadlessWorld world;
    // Both rounds use the same folder, so the second move meets the file left by the first. A
    // count of one would mean the earlier broken profile was replaced.
    for (int i = 0; i < 2; ++i) {
        // Opening for output truncates, so whatever profile the previous round's store left here
        // is broken again.
        std::ofstream(world.DataDir() / "profile.sqlite3", std::ios::binary) << "broken " << i;
        PreferenceStore store;
        store.Open(world.DataDir());
    }
    EXPECT_EQ(MovedAside(world.DataDir()).size(), 2u);
}

TEST(DumpProfile, PrintsEveryKeyWithTypeAndValueSortedByKey) {
    HeadlessWorld world;
    {
        // The keys are set out of order to show that the dump sorts them. The block ends before
        // the dump so that closing commits them.
        PreferenceStore store;
        ASSERT_TRUE(store.Open(world.DataDir()));
        store.SetString("pref_tutorial", "[]");
        store.SetInt("pref_gold", 40);
        store.SetFloat("pref_exotic_received", 2.5f);
        // 0.1f has no exact binary form, and widened to double it would print as 0.10000000149...;
        // the dump must give the short 0.1.
        store.SetFloat("pref_rare_received", 0.1f);
        store.SetString("pref_weapon_right", "Sword001");
    }
    std::ostringstream out;
    EXPECT_EQ(platform::prefs::DumpProfile(world.DataDir(), out), 0);
    EXPECT_EQ(out.str(),
              "{\"key\":\"pref_exotic_received\",\"type\":\"float\",\"value\":2.5}\n"
              "{\"key\":\"pref_gold\",\"type\":\"int\",\"value\":40}\n"
              "{\"key\":\"pref_rare_received\",\"type\":\"float\",\"value\":0.1}\n"
              "{\"key\":\"pref_tutorial\",\"type\":\"string\",\"value\":\"[]\"}\n"
              "{\"key\":\"pref_weapon_right\",\"type\":\"string\",\"value\":\"Sword001\"}\n");
}

TEST(DumpProfile, FailsClearlyWithoutAReadableProfile) {
    HeadlessWorld world;
    std::ostringstream out;
    ::testing::internal::CaptureStderr();
    // With no file there the dump returns 1, and the empty folder checked at the end shows that a
    // damaged one is not moved aside either, unlike in PreferenceStore::Open.
    EXPECT_EQ(platform::prefs::DumpProfile(world.DataDir(), out), 1);
    std::ofstream(world.DataDir() / "profile.sqlite3", std::ios::binary) << "not a database";
    EXPECT_EQ(platform::prefs::DumpProfile(world.DataDir(), out), 1);
    // The capture spans both calls, so the two different messages are looked for in one text.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, ::testing::HasSubstr("no profile at"));
    EXPECT_THAT(err, ::testing::HasSubstr("cannot be read"));
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(MovedAside(world.DataDir()).empty()) << "the dump changes nothing";
}

}  // namespace
}  // namespace qf::test
