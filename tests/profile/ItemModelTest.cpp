/*
 * Checks the arithmetic of item ranks and levels, then the upgrade step that spends gold and
 * fragments by it. The model tests build items directly and pass them the fixture's two-rank
 * properties, so they need no manager. The upgrade tests go through a booted manager, because
 * ItemUpgrade::Run takes only an identifier and reads and writes the stored item and gold. Crate
 * countdown texts and rank colours are checked in between.
 */
#include "profile/ItemModel.h"

#include <gtest/gtest.h>

#include "profile/ItemUpgrade.h"
#include "profile/ProfileFixture.h"
#include "profile/definitions/Const.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Const;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::Helpers::ItemUpgrade;
using QuorvaneFighter::Scripts::Helpers::UpgradeResult;
using QuorvaneFighter::Scripts::Models::Data::ItemModel;
using ItemRank = QuorvaneFighter::Scripts::Definition::Enums::ItemRank;
using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;

TEST(ItemModel, RankArithmeticWithRanksOfThreeAndTwoLevels) {
    // The second argument is the number of fragments that unlocks the item.
    const auto p = ProfileFixture::TwoRankItem(ItemIdentifier::Gun001, 10);
    struct Case {
        ItemRank rank;
        int level;
        int levelOfRank;
        bool evolution;
        bool max;
        int damage;
        int gold;
        int ticket;
    };
    // Level counts on across ranks: the first rank has three levels, so level 4 is level 1 of
    // RARE. Evolution is true on the last level of each rank, the maximum only on the last level
    // of the last one, so level 5 has both.
    const Case cases[] = {
        {ItemRank::普通, 1, 1, false, false, 10, 100, 2},
        {ItemRank::普通, 2, 2, false, false, 12, 150, 3},
        {ItemRank::普通, 3, 3, true, false, 14, 200, 4},
        {ItemRank::RARE, 4, 1, false, false, 20, 300, 5},
        {ItemRank::RARE, 5, 2, true, true, 24, 400, 7},
    };
    for (const Case& c : cases) {
        // The item is unlocked, since a locked one would answer RequireTicket with its unlock
        // count instead of the table's.
        const ItemModel item{ItemIdentifier::Gun001, c.rank, c.level, 0, true};
        EXPECT_EQ(item.LevelOfRank(*p), c.levelOfRank) << c.level;
        EXPECT_EQ(item.IsEvolution(*p), c.evolution) << c.level;
        EXPECT_EQ(item.IsMaxLevel(*p), c.max) << c.level;
        EXPECT_EQ(item.Damage(*p), c.damage) << c.level;
        // The fixture's item has the same numbers for health as for damage, so one column serves
        // both.
        EXPECT_EQ(item.Health(*p), c.damage) << c.level;
        EXPECT_EQ(item.RequireGold(*p), c.gold) << c.level;
        EXPECT_EQ(item.RequireTicket(*p), c.ticket) << c.level;
    }
}

TEST(ItemModel, ALockedItemNeedsItsUnlockFragmentsWhateverItsLevel) {
    const auto p = ProfileFixture::TwoRankItem(ItemIdentifier::Gun001, 17);
    // Unlocked, this item would need 7 fragments at level 5; while locked it needs the 17 given
    // above.
    EXPECT_EQ((ItemModel{ItemIdentifier::Gun001, ItemRank::RARE, 5, 0, false}.RequireTicket(*p)),
              17);
    EXPECT_EQ((ItemModel{ItemIdentifier::Gun001, ItemRank::普通, 1, 0, false}.RequireTicket(*p)),
              17);
}

TEST(ItemModel, CooldownIsNotClampedAndComboGrows) {
    auto p = ProfileFixture::TwoRankItem(ItemIdentifier::Gun001, 10);
    const ItemModel top{ItemIdentifier::Gun001, ItemRank::RARE, 5, 0, true};
    EXPECT_FLOAT_EQ(top.Cooldown(*p), 0.3f);
    EXPECT_EQ(top.Combo(*p), 3);
    // Entry 1 belongs to RARE, the second rank. The larger reduction takes the cooldown from 0.3
    // to -0.2, where a clamp would have stopped at 0.
    p->UpgradeParams.Entries[1].value.ReducedCooldown = 1.0f;
    EXPECT_FLOAT_EQ(top.Cooldown(*p), -0.2f);
}

TEST(ItemModel, AMissingRankLogsAndReadsAsZeros) {
    // Has to exist before the lookup so that the message is captured; this test has no fixture to
    // provide it.
    HeadlessWorld world;
    const auto p = ProfileFixture::TwoRankItem(ItemIdentifier::Gun001, 10);
    // The properties hold two ranks only, so EPIC is not found. The result is zeros and a log
    // line, not an exception.
    const ItemModel item{ItemIdentifier::Gun001, ItemRank::EPIC, 6, 0, true};
    EXPECT_EQ(item.Damage(*p), 0);
    EXPECT_TRUE(world.Logged("key not found"));
}

// Level 1 is both the first and the last level, so evolution and maximum hold together, as at
// level 5 of the two-rank item.
TEST(ItemModel, AOneLevelItemIsAtItsMaximumFromTheStart) {
    QuorvaneFighter::Scripts::ScriptableObjs::WeaponProperties fist;
    fist.Hierarchies.Add(ItemRank::普通, {1, 5, 1.0f, 1, 0, 0});
    fist.UpgradeParams.Add(ItemRank::普通, {});
    const ItemModel item{ItemIdentifier::None, ItemRank::普通, 1, 0, true};
    EXPECT_TRUE(item.IsMaxLevel(fist));
    EXPECT_TRUE(item.IsEvolution(fist));
}

TEST(CrateRewardPack, CountdownText) {
    EXPECT_EQ(Const::PresetCrateData().at(CrateType::BASIC).GetCountdownString(), "1:00");
    EXPECT_EQ(Const::PresetCrateData().at(CrateType::RARE).GetCountdownString(), "2:00");
    EXPECT_EQ(Const::PresetCrateData().at(CrateType::EXOTIC).GetCountdownString(), "3:00");
    Const::CrateRewardPack pack;
    // From an hour up only whole hours are shown and the rest is dropped: 7300 seconds is 2 hours,
    // 1 minute and 40 seconds and reads "2H". Below that, seconds are padded to two digits, as in
    // "1:05".
    for (auto [seconds, text] :
         {std::pair{3600.0, "1H"}, std::pair{7300.0, "2H"}, std::pair{65.0, "1:05"}}) {
        pack.RequireDuration = seconds;
        EXPECT_EQ(pack.GetCountdownString(), text);
    }
}

TEST(Const, RankColoursComeFromTheirHsvValues) {
    const auto& colours = Const::ColorTextRanks();
    EXPECT_EQ(colours.size(), 4u);
    // The lowest channel is 1 - 0.75 = 0.25. Hue 40 lies two thirds of the way from red to yellow,
    // so green is 0.25 + 0.75 * 2/3 = 0.75.
    const platform::Color legendary = colours.at(ItemRank::LEGENDARY);  // hue 40°, s 0.75, v 1
    EXPECT_FLOAT_EQ(legendary.r, 1.0f);
    EXPECT_FLOAT_EQ(legendary.g, 0.75f);
    EXPECT_FLOAT_EQ(legendary.b, 0.25f);
    EXPECT_FLOAT_EQ(legendary.a, 1.0f);
}

using ItemUpgradeTest = ProfileFixture;

TEST_F(ItemUpgradeTest, StepsThroughUpgradesAndAnEvolveToTheMaximum) {
    DataManager& data = Boot();
    data.SetGold(10'000);
    data.SaveItemData({ItemIdentifier::Gun001, ItemRank::普通, 1, 100, true});
    // The third run starts at level 3, the last of its rank, so it evolves the item to RARE level
    // 4. The fifth starts at level 5, the maximum, and is refused.
    const UpgradeResult expected[] = {UpgradeResult::Upgraded, UpgradeResult::Upgraded,
                                      UpgradeResult::Evolved, UpgradeResult::Upgraded,
                                      UpgradeResult::NotAllowed};
    int gold = 10'000, tickets = 100;
    // The costs of levels 1 to 4, each paid on leaving that level: 750 gold and 14 fragments in
    // all, which leaves 9250 and 86.
    const int goldCost[] = {100, 150, 200, 300};
    const int ticketCost[] = {2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ItemUpgrade::Run(ItemIdentifier::Gun001), expected[i]) << i;
        // The refused fifth run must cost nothing, so the expected totals stay as they are.
        if (i < 4) {
            gold -= goldCost[i];
            tickets -= ticketCost[i];
        }
        EXPECT_EQ(data.Gold(), gold);
        EXPECT_EQ(data.Item(ItemIdentifier::Gun001).Ticket, tickets);
    }
    const auto item = data.Item(ItemIdentifier::Gun001);
    EXPECT_EQ(item.Rank, ItemRank::RARE);
    EXPECT_EQ(item.Level, 5);
}

TEST_F(ItemUpgradeTest, IsRefusedWithoutGoldOrFragmentsAndChangesNothing) {
    DataManager& data = Boot();
    // One fragment where level 1 needs two: refused as not allowed although there is plenty of
    // gold.
    data.SaveItemData({ItemIdentifier::Gun001, ItemRank::普通, 1, 1, true});
    data.SetGold(1000);
    EXPECT_EQ(ItemUpgrade::Run(ItemIdentifier::Gun001), UpgradeResult::NotAllowed);
    // Now the fragments suffice and the gold is one short of 100, which gives the other refusal.
    data.SaveItemData({ItemIdentifier::Gun001, ItemRank::普通, 1, 5, true});
    data.SetGold(99);
    EXPECT_EQ(ItemUpgrade::Run(ItemIdentifier::Gun001), UpgradeResult::NotEnoughGold);
    EXPECT_EQ(data.Gold(), 99);
    EXPECT_EQ(data.Item(ItemIdentifier::Gun001).Level, 1);
}

}  // namespace
}  // namespace qf::test
