/*
 * Samples the random reward rolls and checks the profile changes they cause: stored chances that
 * grow with each miss, the item pool by stage, the splitting of fragments into shares and the
 * cards of a pack. Randomness is handled by repetition: a test rolls hundreds or thousands of
 * times and asserts bounds or the set of values seen, or walks through seeds until one gives the
 * wanted run. Tests that need a DataManager get it from Boot() and compare it before and after a
 * reward is paid. Chances live in Prefs between rolls, so a test that depends on a starting value
 * has to write or delete the key itself.
 */
#include "profile/RewardExtension.h"

#include <gmock/gmock.h>

#include <set>

#include "framework/extensions/CommonExtensions.h"
#include "profile/ProfileFixture.h"
#include "profile/RandomUtilities.h"

namespace qf::test {
namespace {

using platform::prefs::Prefs;
using QuorvaneFighter::Scripts::Definition::Const;
using QuorvaneFighter::Scripts::Definition::Enums::LootBoxType;
using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::Helpers::PackKind;
using QuorvaneFighter::Scripts::Helpers::RewardExtension;
using QuorvaneFighter::Scripts::Models::Data::RewardedModel;
using QuorvaneFighter::Scripts::Utilities::RandomUtilities;

using RewardTest = ProfileFixture;

// After each roll the value stored under key is base on a success, and otherwise the old value
// plus step, capped at upper.
struct Chance {
    const char* key;
    bool (*roll)();
    float base, step, upper;
};
// Misses needed to climb from base to upper: 12 for the first row ((8 - 2) / 0.5), 20 for the
// second and 19 for the third.
const Chance kChances[] = {
    {RandomUtilities::KEY_CRATE_EXOTIC, &RandomUtilities::IsCrateExotic, 2.0f, 0.5f, 8.0f},
    {RandomUtilities::KEY_CRATE_RARE, &RandomUtilities::IsCrateRare, 10.0f, 1.0f, 30.0f},
    {RandomUtilities::KEY_ENHANCE_ITEM, &RandomUtilities::IsEnhanceItem, 0.5f, 0.5f, 10.0f},
};

TEST_F(RewardTest, StoredChancesGrowOnFailureToTheirBoundAndResetOnSuccess) {
    for (const Chance& c : kChances) {
        // The key has not been written before the first roll, so a missing value has to count as
        // base: a first miss on the exotic chance must store 2.5.
        float expected = c.base;
        int successes = 0;
        for (int i = 0; i < 3000; ++i) {
            const bool won = c.roll();
            expected = won ? c.base : std::min(expected + c.step, c.upper);
            successes += won ? 1 : 0;
            // Fatal on purpose: expected carries over from roll to roll, so one mismatch would
            // make the following ones meaningless.
            ASSERT_FLOAT_EQ(Prefs::GetFloat(c.key), expected) << c.key << " roll " << i;
        }
        // Without a single success the reset to base would never have been exercised.
        EXPECT_GT(successes, 0) << c.key;
    }
}

TEST_F(RewardTest, FailuresInARowStopAtTheUpperBound) {
    // Seeds are searched for a long run of failures from the base value, so the exact sequence
    // of stored values after each failure can be checked.
    for (const Chance& c : kChances) {
        // Adding 0.5 before the cast rounds to the nearest count, so a quotient that lands just
        // under 12 still gives 12 and not 11.
        const int failuresToBound = static_cast<int>((c.upper - c.base) / c.step + 0.5f);
        bool found = false;
        for (std::uint64_t seed = 1; seed < 20000 && !found; ++seed) {
            BaseFeatures::CommonExtensions::SetSeed(seed);
            // Each seed must start from base; the value left by the previous seed's run would
            // shift the whole sequence.
            Prefs::DeleteKey(c.key);
            std::vector<float> stored;
            bool failedThroughout = true;
            // One roll more than the bound needs. For the exotic chance that is 13 rolls: twelve
            // that raise the value and a thirteenth that must leave it at 8.
            for (int i = 0; i <= failuresToBound && failedThroughout; ++i) {
                failedThroughout = !c.roll();
                stored.push_back(Prefs::GetFloat(c.key));
            }
            // A run that ended in a success also pushed its reset value into stored, so it is
            // dropped whole.
            if (!failedThroughout) continue;
            found = true;
            for (int i = 0; i < failuresToBound; ++i) {
                // Entry i is the value after i + 1 misses: for the exotic chance stored[0] is 2.5
                // and stored[11] is 8.
                EXPECT_FLOAT_EQ(stored[static_cast<std::size_t>(i)],
                                c.base + c.step * static_cast<float>(i + 1))
                    << c.key;
            }
            EXPECT_FLOAT_EQ(stored.back(), c.upper)
                << c.key << ": one more failure stays at the bound";
        }
        EXPECT_TRUE(found) << c.key;
    }
}

TEST_F(RewardTest, GetRandomItemExcludesByStageBand) {
    using Id = ItemIdentifier;
    DataManager& data = Boot();
    struct Case {
        int stagesWon;
        bool shoes;
        bool bodyArmour;
        std::size_t normalPool;
    };
    // The stage counts sit on both sides of each change: shoes appear between 6 and 7 stages won,
    // body armour between 13 and 14. They must stay in ascending order, because the loop below
    // only ever adds stages to the same profile.
    const Case cases[] = {{0, false, false, 9},
                          {6, false, false, 9},
                          {7, true, false, 11},
                          {13, true, false, 11},
                          {14, true, true, 13}};
    // Carried across the cases, so each one adds just the difference: 0, 6, 1, 6 and 1 steps.
    int written = 0;
    for (const Case& c : cases) {
        while (written < c.stagesWon) {
            data.SetIndexEnemy(data.IndexEnemy() + 1);
            ++written;
        }
        ASSERT_EQ(data.IndexStage(), c.stagesWon);
        std::set<Id> seen;
        // Enough draws that every item in a pool of about a dozen should turn up; the exact pool
        // size below depends on that.
        for (int i = 0; i < 3000; ++i) seen.insert(RandomUtilities::GetRandomItem({}));
        for (Id never : {Id::None, Id::Sword005, Id::Gun008, Id::Gun009})
            EXPECT_FALSE(seen.count(never));
        const bool shoes = seen.count(Id::Armor_Shoe_001) || seen.count(Id::Armor_Shoe_002) ||
                           seen.count(Id::Armor_Shoe_003);
        const bool body = seen.count(Id::Armor_Body_001) || seen.count(Id::Armor_Body_002) ||
                          seen.count(Id::Armor_Body_003);
        EXPECT_EQ(shoes, c.shoes) << c.stagesWon;
        EXPECT_EQ(body, c.bodyArmour) << c.stagesWon;
        // The enhance chance is not held down in this test, so a draw may come from outside
        // NormalItemList. Only ids found in that list are counted against the expected pool size.
        std::size_t normal = 0;
        for (Id id : seen)
            normal += std::count(RandomUtilities::NormalItemList.begin(),
                                 RandomUtilities::NormalItemList.end(), id)
                          ? 1
                          : 0;
        EXPECT_EQ(normal, c.normalPool) << c.stagesWon;
    }
}

TEST_F(RewardTest, RecentItemsAreSkippedUntilTheyCoverThePool) {
    using Id = ItemIdentifier;
    Boot();
    Prefs::SetFloat(RandomUtilities::KEY_ENHANCE_ITEM, -100.0f);  // keep to the normal pool
    const std::vector<Id> recent{Id::Gun001, Id::Gun002, Id::Gun004};
    for (int i = 0; i < 500; ++i) {
        // Written again before each draw because a miss stores a raised value. At 0.5 per miss,
        // 200 misses would bring -100 back to zero, and this loop makes 500 draws.
        Prefs::SetFloat(RandomUtilities::KEY_ENHANCE_ITEM, -100.0f);
        const Id got = RandomUtilities::GetRandomItem(recent);
        EXPECT_THAT(recent, ::testing::Not(::testing::Contains(got)));
    }
    // Nine entries in the early normal pool: nine recent ones no longer exclude anything.
    const std::vector<Id> all{Id::Gun001, Id::Gun002,   Id::Gun004,   Id::Gun005,   Id::Gun006,
                              Id::Gun007, Id::Sword001, Id::Sword002, Id::Shield001};
    std::set<Id> seen;
    for (int i = 0; i < 500; ++i) {
        Prefs::SetFloat(RandomUtilities::KEY_ENHANCE_ITEM, -100.0f);
        seen.insert(RandomUtilities::GetRandomItem(all));
    }
    // Fewer than nine would mean the recent list still filters something; more would mean an item
    // from outside the early pool.
    EXPECT_EQ(seen.size(), 9u);
}

// Collects the shares in the order the callback receives them, so tests can look at the count, the
// sum and the last share.
std::vector<int> Split(int fragments, int maxItem) {
    std::vector<int> shares;
    RewardExtension::RandomFragmentTillZero(fragments, maxItem,
                                            [&](int s) { shares.push_back(s); });
    return shares;
}

TEST(RandomFragmentTillZero, KeepsTheSmallExamples) {
    HeadlessWorld world;
    std::set<std::vector<int>> outcomes;
    for (int i = 0; i < 200; ++i) outcomes.insert(Split(1, 2));
    // The set sorts vectors lexicographically, which puts {1} before {1, 0}. Both must occur
    // within the 200 tries: a lone fragment goes out as one share, or is followed by an empty
    // second one.
    EXPECT_THAT(outcomes, ::testing::ElementsAre(std::vector<int>{1}, std::vector<int>{1, 0}));
    for (int i = 0; i < 500; ++i) {
        const auto shares = Split(12, 3);
        // Twelve fragments over at most three shares may also come out as fewer shares, so only
        // the three-way splits are examined. An even share would be 4; the first two stay within
        // half and one and a half times that, and the last takes the remainder, from 0 to 8.
        if (shares.size() != 3) continue;
        EXPECT_GE(shares[0], 2);
        EXPECT_LE(shares[0], 6);
        EXPECT_GE(shares[1], 2);
        EXPECT_LE(shares[1], 6);
        EXPECT_EQ(shares[2], 12 - shares[0] - shares[1]);
    }
}

TEST(RandomFragmentTillZero, SharesAddUpAndNeverGoNegative) {
    HeadlessWorld world;
    // Every pack of the game, scaled as the bulk offer scales it.
    const int packs[][2] = {{2, 2}, {10, 6}, {8, 6}, {12, 9}, {80, 6}, {120, 9}, {0, 3}, {1, 9}};
    for (const auto& pack : packs) {
        // Each pack is tried with every total from zero up to its own, so small remainders over
        // many possible shares are covered too.
        for (int fragments = 0; fragments <= pack[0]; ++fragments) {
            for (int i = 0; i < 200; ++i) {
                const auto shares = Split(fragments, pack[1]);
                // The share count is at least a third of the maximum and never below one: 3 to 9
                // shares for a maximum of 9, 1 to 2 for a maximum of 2. Zero fragments still give
                // at least one share.
                ASSERT_GE(shares.size(), static_cast<std::size_t>(std::max(pack[1] / 3, 1)));
                ASSERT_LE(shares.size(), static_cast<std::size_t>(pack[1]));
                int sum = 0;
                for (int s : shares) {
                    // Checked share by share, since a negative one could be hidden by a larger
                    // neighbour and leave the sum right.
                    ASSERT_GE(s, 0) << fragments << " over at most " << pack[1];
                    sum += s;
                }
                ASSERT_EQ(sum, fragments);
            }
        }
    }
}

TEST_F(RewardTest, AGoldCardRaisesTheGoldEventOnceWithTheNewTotal) {
    DataManager& data = Boot();
    data.SetGold(63);
    std::vector<int> events;
    // Subscribed after the gold is set to 63, so the list holds only what the card causes: a
    // single 100, the new total and not the 37 added.
    data.EventSetGold.Subscribe([&](int v) { events.push_back(v); });
    RewardedModel card(RewardType::GOLD, 37);
    card.Received();
    EXPECT_THAT(events, ::testing::ElementsAre(100));
    RewardedModel(RewardType::COMMON_CARD, 5).Received();
    EXPECT_EQ(data.Gold(), 100);
}

TEST_F(RewardTest, ACratePackPaysItemsThenGoldAndNoGems) {
    DataManager& data = Boot();
    for (int round = 0; round < 50; ++round) {
        // Read afresh each round, because all 50 packs are paid into the same profile.
        const int gold = data.Gold(), gems = data.Gem();
        const auto cards = RewardExtension::RollRewardPack(
            Const::PresetCrateData().at(
                QuorvaneFighter::Scripts::Definition::Enums::CrateType::EXOTIC),
            1, PackKind::Crate);
        ASSERT_GE(cards.size(), 3u);
        EXPECT_EQ(cards.back()->Type, RewardType::GOLD);
        EXPECT_EQ(data.Gold() - gold, cards.back()->Amount);
        EXPECT_GE(cards.back()->Amount, 50);
        EXPECT_LE(cards.back()->Amount, 100);
        EXPECT_EQ(data.Gem(), gems);
        int fragments = 0;
        std::set<ItemIdentifier> items;
        // Stops before the last card, which is the gold; the rest must all be items.
        for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->Type, RewardType::COMMON_CARD);
            fragments += cards[i]->Amount;
            items.insert(cards[i]->GetMatchId());
            EXPECT_EQ(cards[i]->GetMatchName(),
                      "ITEM " + platform::EnumToString(cards[i]->GetMatchId()));
            // The profile is read after the whole pack has been paid. The receipt can match it
            // because no item occurs twice, so no later card changes the same count.
            EXPECT_EQ(cards[i]->GetFragmentReceipt(), data.Item(cards[i]->GetMatchId()).Ticket);
        }
        EXPECT_EQ(items.size(), cards.size() - 1) << "one reward does not repeat an item";
        EXPECT_GE(fragments, 7);
        EXPECT_LE(fragments, 10);
    }
}

TEST_F(RewardTest, AnItemCardRecordsWhatTheProfileNowHolds) {
    DataManager& data = Boot();
    std::vector<QuorvaneFighter::Scripts::Models::Data::RewardedModelPtr> cards;
    std::vector<ItemIdentifier> recent;
    // Unlocking uses up kUnlock fragments, and the two on top are what the card reports as held.
    RewardExtension::MakeItemCard(kUnlock + 2, cards, recent);
    ASSERT_EQ(cards.size(), 1u);
    const auto& card = *cards[0];
    EXPECT_TRUE(card.IsNewItem());
    EXPECT_EQ(card.GetFragmentReceipt(), 2);
    EXPECT_EQ(card.GetFragmentRequire(), 2) << "the first upgrade's fragments once unlocked";
    EXPECT_TRUE(data.Item(card.GetMatchId()).IsUnlocked);
    // The drawn item is added to the caller's list, so a following draw can skip it.
    EXPECT_THAT(recent, ::testing::ElementsAre(card.GetMatchId()));
}

TEST_F(RewardTest, LootBoxGemsFollowTheirOfferRule) {
    DataManager& data = Boot();
    const auto& simple = Const::PresetRewardLootBox().at(LootBoxType::SIMPLE);
    const auto& ultra = Const::PresetRewardLootBox().at(LootBoxType::ULTRA);
    auto count = [](const auto& cards, RewardType type) {
        return std::count_if(cards.begin(), cards.end(),
                             [type](const auto& c) { return c->Type == type; });
    };
    EXPECT_EQ(
        count(RewardExtension::RollRewardPack(simple, 1, PackKind::SingleBox), RewardType::GEM), 0);
    EXPECT_EQ(
        count(RewardExtension::RollRewardPack(simple, 10, PackKind::MultiBox), RewardType::GEM), 0);
    // Taken after the two simple packs, so the difference belongs to the bulk pack alone.
    const int gems = data.Gem();
    const auto bulk = RewardExtension::RollRewardPack(ultra, 10, PackKind::MultiBox);
    ASSERT_EQ(count(bulk, RewardType::GEM), 1);
    EXPECT_EQ(bulk.back()->Type, RewardType::GEM);
    EXPECT_GE(bulk.back()->Amount, 50);
    EXPECT_LE(bulk.back()->Amount, 80);
    EXPECT_EQ(data.Gem() - gems, bulk.back()->Amount);
    // Ten boxes still yield at most nine item cards, with room for two others such as the gem card
    // at the end.
    EXPECT_LE(bulk.size(), 9u + 2u) << "the item count is not multiplied";
}

TEST(IsEnemySkill, GrowsAfterEachMissAndFallsBackAfterAHit) {
    HeadlessWorld world;
    // The ratio is static state that outlives a test: it is reset here to start from the base and
    // again at the end to leave nothing for later tests.
    RandomUtilities::ResetRun();
    int expected = -1;
    int hits = 0;
    for (int i = 0; i < 500; ++i) {
        if (expected < 0) expected = 20;
        const bool hit = RandomUtilities::IsEnemySkill(20, 70, 10);
        // Arguments are base, upper bound and step: misses give 30, 40, 50, 60, 70 and then stay
        // at 70, while a hit returns to 20.
        expected = hit ? 20 : std::min(expected + 10, 70);
        hits += hit ? 1 : 0;
        ASSERT_EQ(RandomUtilities::RatioEnemySkill(), expected);
    }
    EXPECT_GT(hits, 100);
    RandomUtilities::ResetRun();
}

}  // namespace
}  // namespace qf::test
