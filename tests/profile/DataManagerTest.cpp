/*
 * Checks the player's profile from first start through changes, saving and reading back. Many
 * tests write raw text or use setters, restart the manager, and compare its getters with what
 * Prefs then holds. Item changes are expected in the store at once, while currency writes stay
 * pending until the end of the frame. Text that cannot be read must move to a key ending in
 * ".unreadable" and give way to the first-start value. The admin level is static state that
 * overrides the stage and enemy counters while it is not 0.
 */
#include "profile/DataManager.h"

#include <gmock/gmock.h>

#include "profile/ProfileFixture.h"
#include "profile/definitions/PreferenceKeys.h"

namespace qf::test {
namespace {

using platform::prefs::Prefs;
using QuorvaneFighter::Scripts::Definition::PreferenceKeys;
using QuorvaneFighter::Scripts::Helpers::AdminKey;

using DataManagerTest = ProfileFixture;

// Compared as a string, so the order of members and the lack of spaces are part of the
// expectation.
constexpr const char* kDefaultInventory =
    R"({"None":{"Id":-1,"Rank":0,"Level":1,"Ticket":0,"IsUnlocked":true}})";
constexpr const char* kEmptyCrate = R"({"Type":0,"DueTime":0,"IsNew":false,"IsUnlock":false})";

TEST_F(DataManagerTest, FirstStartStoresTheExactDefaults) {
    DataManager& data = Boot();
    EXPECT_EQ(Prefs::GetString(PreferenceKeys::INVENTORY), kDefaultInventory);
    const std::string crate = kEmptyCrate;
    // Four empty crates, not an empty list, so each crate slot has an entry from the first start.
    EXPECT_EQ(Prefs::GetString(PreferenceKeys::DATA_CRATES),
              "[" + crate + "," + crate + "," + crate + "," + crate + "]");
    EXPECT_EQ(Prefs::GetString(PreferenceKeys::TUTORIAL), "[]");
    EXPECT_EQ(data.Gold(), 0);
    EXPECT_EQ(data.Gem(), 0);
    EXPECT_EQ(data.IndexEnemy(), 0);
    EXPECT_EQ(data.IndexStage(), 0);
    for (ItemIdentifier slot :
         {data.WeaponRight(), data.WeaponLeft(), data.Armor(), data.Shoe(), data.Shield()}) {
        EXPECT_EQ(slot, ItemIdentifier::None);
    }
    EXPECT_TRUE(data.IsMusicEnable());
    EXPECT_TRUE(data.IsHapticEnable());
    // The first-start texts are saved at once, not at the end of the frame.
    EXPECT_EQ(store().PendingCount(), 0u);
}

// The subscription comes before CreateSingleton, so no raise can be missed. The weapon table is
// still empty right after creation and fills within the next five frames, which is why code that
// needs it has to wait for the event.
TEST_F(DataManagerTest, OnLoadedIsRaisedOnceWhenTheItemTableHasArrived) {
    int raised = 0;
    DataManager::OnLoaded().Subscribe([&] { ++raised; });
    DataManager::CreateSingleton();
    EXPECT_TRUE(DataManager::Singleton()->DataWeapons.empty());
    world.StepFrames(5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(DataManager::Singleton()->DataWeapons.size(), 25u);
}

TEST_F(DataManagerTest, AddFragmentFollowsTheUnlockThreshold) {
    struct Case {
        bool existing;
        bool unlocked;
        int ticket;
        int value;
        bool returns;
        int ticketAfter;
        bool unlockedAfter;
    };
    // The threshold is 10: a locked item with 6 fragments unlocks on 4 more with 0 left, and on 7
    // more with 3 left. The return value is true just for the call that unlocks, so the last row
    // adds 2 + 5 = 7 and returns false.
    const Case cases[] = {
        {false, false, 0, 4, false, 4, false},      // new, fewer than needed
        {false, false, 0, kUnlock, true, 0, true},  // new, exactly the threshold
        {false, false, 0, kUnlock + 3, true, 3, true},
        {true, false, 6, 3, false, 9, false},  // locked, still short
        {true, false, 6, 4, true, 0, true},    // locked, reaches it
        {true, false, 6, 7, true, 3, true},
        {true, true, 2, 5, false, 7, true},  // unlocked: fragments keep adding up
    };
    DataManager& data = Boot();
    for (const Case& c : cases) {
        const ItemIdentifier id = ItemIdentifier::Gun001;
        // Each row starts without items; otherwise an unlocked Gun001 from one row would change
        // the next.
        data.ItemDictionary.Clear();
        if (c.existing) data.SaveItemData({id, ItemRank::普通, 1, c.ticket, c.unlocked});
        EXPECT_EQ(data.AddFragment(id, c.value), c.returns) << c.ticket << "+" << c.value;
        const auto r = data.Item(id);
        EXPECT_EQ(r.Ticket, c.ticketAfter);
        EXPECT_EQ(r.IsUnlocked, c.unlockedAfter);
        EXPECT_EQ(r.Level, 1);
    }
}

TEST_F(DataManagerTest, AddFragmentUnlocksOnlyOnceAndSavesEveryCall) {
    DataManager& data = Boot();
    // 7 is short of 10; 7 + 6 = 13 unlocks and leaves 3; the third call only adds, giving 3 + 6 =
    // 9.
    EXPECT_FALSE(data.AddFragment(ItemIdentifier::Sword001, 7));
    EXPECT_TRUE(data.AddFragment(ItemIdentifier::Sword001, 6));
    EXPECT_FALSE(data.AddFragment(ItemIdentifier::Sword001, 6));
    // No frame has passed since the calls, so nothing pending means that AddFragment saved by
    // itself.
    EXPECT_EQ(store().PendingCount(), 0u);
    EXPECT_EQ(Prefs::GetString(PreferenceKeys::INVENTORY),
              R"({"None":{"Id":-1,"Rank":0,"Level":1,"Ticket":0,"IsUnlocked":true},)"
              R"("Sword001":{"Id":0,"Rank":0,"Level":1,"Ticket":9,"IsUnlocked":true}})");
    // The first number is the fragments held. An item with no entry reads as two zeros.
    EXPECT_EQ(data.GetFragment(ItemIdentifier::Sword001), std::make_pair(9, 2));
    EXPECT_EQ(data.GetFragment(ItemIdentifier::Gun003), std::make_pair(0, 0));
}

// Covers both paths of UnlockItem: an existing entry keeps rank and level while its 7 fragments
// drop to 0, and an item without an entry gets one at the lowest rank and level 1.
TEST_F(DataManagerTest, UnlockItemKeepsRankAndLevelAndResetsFragments) {
    DataManager& data = Boot();
    data.SaveItemData({ItemIdentifier::Gun002, ItemRank::RARE, 4, 7, false});
    data.UnlockItem(ItemIdentifier::Gun002);
    EXPECT_EQ(data.Item(ItemIdentifier::Gun002),
              (DataManager::ItemModel{ItemIdentifier::Gun002, ItemRank::RARE, 4, 0, true}));
    data.UnlockItem(ItemIdentifier::Gun003);
    EXPECT_EQ(data.Item(ItemIdentifier::Gun003),
              (DataManager::ItemModel{ItemIdentifier::Gun003, ItemRank::普通, 1, 0, true}));
    data.UnlockItem(ItemIdentifier::Gun003);
    EXPECT_TRUE(world.Logged("Item: ITEM Gun003 unlocked!"));
}

TEST_F(DataManagerTest, IndexEnemyWrapsPastTheRosterAndAlwaysAdvancesTheStage) {
    struct Case {
        int write;
        int enemyAfter;
    };
    // 9 is the last valid index. Anything past it becomes 0 and not a remainder: 25 gives 0, where
    // 25 modulo 10 would give 5.
    const Case cases[] = {{1, 1}, {9, 9}, {10, 0}, {25, 0}, {0, 0}};
    DataManager& data = Boot();
    int stage = 0;
    for (const Case& c : cases) {
        data.SetIndexEnemy(c.write);
        // The stage goes up once per write, even for the last row, which writes the 0 that is
        // already there.
        ++stage;
        EXPECT_EQ(data.IndexEnemy(), c.enemyAfter) << c.write;
        EXPECT_EQ(data.IndexStage(), stage);
        EXPECT_EQ(Prefs::GetInt(PreferenceKeys::INDEX_ENEMY), c.enemyAfter);
        EXPECT_EQ(Prefs::GetInt(PreferenceKeys::INDEX_STAGE), stage);
    }
}

TEST_F(DataManagerTest, AdminLevelOverridesTheCountersWhileSet) {
    struct Case {
        int level;
        int stage;
        int enemy;
    };
    // While the level is set, the stage is level - 1 and the enemy is the remainder of that by 10:
    // level 12 gives 11 and 1, level 21 gives 20 and 0. The closing 0 shows the real counters
    // untouched and also leaves the static override switched off.
    const Case cases[] = {{12, 11, 1}, {10, 9, 9}, {1, 0, 0}, {21, 20, 0}, {0, 3, 2}};
    DataManager& data = Boot();
    // Three writes bring the stage to 3 and leave the enemy at 2, the values expected in the last
    // row.
    data.SetIndexEnemy(1);
    data.SetIndexEnemy(1);
    data.SetIndexEnemy(2);
    for (const Case& c : cases) {
        AdminKey::Level = c.level;
        EXPECT_EQ(data.IndexStage(), c.stage) << c.level;
        EXPECT_EQ(data.IndexEnemy(), c.enemy) << c.level;
    }
}

TEST_F(DataManagerTest, EveryCurrencyWriteRaisesItsEventWithTheNewAmount) {
    DataManager& data = Boot();
    std::vector<int> gold, gem;
    data.EventSetGold.Subscribe([&](int v) { gold.push_back(v); });
    data.EventSetGem.Subscribe([&](int v) { gem.push_back(v); });
    data.SetGold(120);
    // Writing the same amount again must still raise the event, so listeners cannot take a raise
    // to mean a change.
    data.SetGold(120);
    data.SetGem(data.Gem() + 3);
    EXPECT_THAT(gold, ::testing::ElementsAre(120, 120));
    EXPECT_THAT(gem, ::testing::ElementsAre(3));
    // Having exactly the price is enough.
    EXPECT_TRUE(data.IsEnoughGold(120));
    EXPECT_FALSE(data.IsEnoughGold(121));
    // Currency writes wait for the end of the frame.
    EXPECT_GT(store().PendingCount(), 0u);
}

TEST_F(DataManagerTest, EquipmentTextReadsAsMemberNumberOrNone) {
    struct Case {
        const char* stored;
        ItemIdentifier expected;
        bool keptAside;
    };
    // A number is taken as a member's number, so "5" is Gun001, and one that fits no item reads as
    // None without being kept aside. Other text must match a member name exactly: "sword001" fails
    // on its case alone and is kept.
    const Case cases[] = {
        {"Sword001", ItemIdentifier::Sword001, false}, {"5", ItemIdentifier::Gun001, false},
        {"99", ItemIdentifier::None, false},           {"-1", ItemIdentifier::None, false},
        {"sword001", ItemIdentifier::None, true},      {"Gun 1", ItemIdentifier::None, true},
    };
    for (const Case& c : cases) {
        Prefs::SetString(PreferenceKeys::WEAPON_RIGHT, c.stored);
        // Removes what an earlier row may have set aside, so HasKey below answers for this row
        // only.
        Prefs::DeleteKey(std::string(PreferenceKeys::WEAPON_RIGHT) + ".unreadable");
        // The stored text is read again on a restart, so a value written behind the manager's back
        // shows only after it.
        DataManager& data = Restart();
        EXPECT_EQ(data.WeaponRight(), c.expected) << c.stored;
        EXPECT_EQ(Prefs::HasKey("pref_weapon_right.unreadable"), c.keptAside) << c.stored;
        if (c.keptAside) {
            EXPECT_EQ(Prefs::GetString("pref_weapon_right.unreadable"), c.stored);
        }
    }
}

TEST_F(DataManagerTest, UnreadableStoredTextIsKeptAsideAndTheFirstStartValueUsed) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The first text is cut off inside "true" and is not JSON at all. The others parse but do not
    // fit: an unknown item name, text for a number, a fraction, an object in place of a list, and
    // a string among numbers.
    const Case cases[] = {
        {PreferenceKeys::INVENTORY,
         R"({"None":{"Id":-1,"Rank":0,"Level":1,"Ticket":0,"IsUnlocked":tru)"},
        {PreferenceKeys::INVENTORY, R"({"Sword999":{"Id":0}})"},
        {PreferenceKeys::INVENTORY, R"({"None":{"Id":"minus one"}})"},
        {PreferenceKeys::DATA_CRATES, R"([{"Type":1,"DueTime":1.5}])"},
        {PreferenceKeys::DATA_CRATES, R"({"Type":1})"},
        {PreferenceKeys::TUTORIAL, R"([0,"1"])"},
    };
    for (const Case& c : cases) {
        const std::string aside = std::string(c.key) + ".unreadable";
        Prefs::DeleteKey(aside);
        Prefs::SetString(c.key, c.text);
        // Clears the log so that the message found below comes from this restart.
        world.ClearLogs();
        Restart();
        EXPECT_EQ(Prefs::GetString(aside), c.text);
        EXPECT_TRUE(world.Logged(std::string("Stored '") + c.key + "' cannot be read")) << c.text;
        const std::string now = Prefs::GetString(c.key);
        // The crate list is recognised by its opening alone; its full text is checked in the
        // first-start test.
        EXPECT_TRUE(now == kDefaultInventory || now == "[]" || now.rfind("[{\"Type\":0", 0) == 0)
            << now;
    }
}

TEST_F(DataManagerTest, AValueNestedTensOfThousandsDeepIsKeptAsideAndTheGameStarts) {
    // Balanced, so depth is the only thing wrong; a parser that calls itself for each level could
    // run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* key;
        std::string text;
    };
    const Case cases[] = {
        {PreferenceKeys::INVENTORY, R"({"None":{"Id":-1,"Rank":)" + deep + "}}"},
        {PreferenceKeys::DATA_CRATES, R"([{"Type":1,"DueTime":)" + deep + "}]"},
        {PreferenceKeys::TUTORIAL, "[0," + deep + "]"},
    };
    for (const Case& c : cases) {
        const std::string aside = std::string(c.key) + ".unreadable";
        Prefs::DeleteKey(aside);
        Prefs::SetString(c.key, c.text);
        world.ClearLogs();
        Restart();
        EXPECT_EQ(Prefs::GetString(aside), c.text) << c.key;
        EXPECT_TRUE(world.Logged("nested deeper than 64 levels")) << c.key;
        // The message may quote the value only in part: the whole is over 200,000 characters.
        for (const auto& line : world.Logs()) EXPECT_LT(line.text.size(), 600u) << c.key;
        // The longest default, the four-crate list, has 217 characters, so this limit separates it
        // from the deep text.
        EXPECT_LT(Prefs::GetString(c.key).size(), 300u) << "the first-start value is used";
    }
}

TEST_F(DataManagerTest, AReadableProfileSurvivesARestartUnchanged) {
    DataManager& data = Boot();
    data.SetGold(250);
    data.SetGem(9);
    data.AddFragment(ItemIdentifier::Gun005, 3);
    // 12 fragments pass the threshold of 10, so the profile holds one locked item and one unlocked
    // item with 2 left over.
    data.AddFragment(ItemIdentifier::Sword002, 12);
    data.SetWeaponLeft(ItemIdentifier::Sword002);
    data.SetIndexEnemy(4);
    data.SetIsMusicEnable(false);
    world.StepFrames(1);  // the end-of-frame commit is the program's hook; Close commits too
    const std::string inventory = Prefs::GetString(PreferenceKeys::INVENTORY);

    DataManager& again = Restart();
    EXPECT_EQ(again.Gold(), 250);
    EXPECT_EQ(again.Gem(), 9);
    EXPECT_EQ(again.WeaponLeft(), ItemIdentifier::Sword002);
    EXPECT_EQ(again.IndexEnemy(), 4);
    // The single SetIndexEnemy call advanced the stage from 0 to 1.
    EXPECT_EQ(again.IndexStage(), 1);
    EXPECT_FALSE(again.IsMusicEnable());
    // Loading and saving must give back the same text, byte for byte, or profiles would drift with
    // each start.
    EXPECT_EQ(Prefs::GetString(PreferenceKeys::INVENTORY), inventory);
    std::vector<ItemIdentifier> order;
    for (const auto& [id, item] : again.ItemDictionary) order.push_back(id);
    // Items come back in the order in which they were first added, with the default entry in
    // front.
    EXPECT_THAT(order, ::testing::ElementsAre(ItemIdentifier::None, ItemIdentifier::Gun005,
                                              ItemIdentifier::Sword002));
}

// An empty slot is no error: the accessors answer with the None entry, so callers get a usable
// item in either case.
TEST_F(DataManagerTest, EmptySlotsReadTheBareHand) {
    DataManager& data = Boot();
    EXPECT_EQ(DataManager::GetDataShield().Id, ItemIdentifier::None);
    EXPECT_EQ(DataManager::GetPropertiesWeaponRight().Id, ItemIdentifier::None);
    data.UnlockItem(ItemIdentifier::Shield001);
    data.SetShield(ItemIdentifier::Shield001);
    EXPECT_EQ(DataManager::GetDataShield().Id, ItemIdentifier::Shield001);
    // The slot is stored by member name, so renaming a member would make existing profiles
    // unreadable at this key.
    EXPECT_EQ(Prefs::GetString(PreferenceKeys::SHIELD), "Shield001");
}

// Each accessor must stop with a message when there is no manager. This rests on assertions, so
// the test is skipped where NDEBUG removes them.
TEST(DataManagerDeathTest, StaticAccessorsWithoutAStoreStopWithTheReason) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    using QuorvaneFighter::Scripts::DataManager;
    // This style starts the test program anew for each death check instead of only forking, which
    // matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DataManager::DestroySingleton();
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*call)();
    };
    const Case cases[] = {
        {"Cache", [] { DataManager::Cache(); }},
        {"Audios", [] { DataManager::Audios(); }},
        {"GetDataWeaponLeft", [] { DataManager::GetDataWeaponLeft(); }},
        {"GetDataShield", [] { DataManager::GetDataShield(); }},
        {"GetPropertiesWeaponRight", [] { DataManager::GetPropertiesWeaponRight(); }},
        {"GetPropertiesShoe", [] { DataManager::GetPropertiesShoe(); }},
        {"SaveCrate", [] { DataManager::SaveCrate(); }},
        {"TryCollectCrate",
         [] {
             int index = 0;
             DataManager::TryCollectCrate(index);
         }},
        {"HasOtherCrateUnlocking", [] { DataManager::HasOtherCrateUnlocking(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call runs in a child process, so its end does not stop the loop. The text is matched
        // against what the child writes to stderr.
        EXPECT_DEATH(c.call(), "profile store is used before CreateSingleton");
    }
#endif
}

}  // namespace
}  // namespace qf::test
