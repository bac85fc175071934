// Whole battles played headless by a bot through the player's controls.
#include <gtest/gtest.h>

#include "combat/support/BattleBot.h"

namespace qf::test {
namespace {

// Each battle runs in a fresh world and arena, with one seed given to both the world and the
// shared random source before the arena is made. A bot then plays it to a BattleOutcome. One test
// compares the frame count and state hash of two equal runs, the other wants a clear result from
// each seed.
BattleOutcome PlaySeeded(std::uint64_t seed, TestArena::ItemIdentifier left,
                         TestArena::ItemIdentifier right) {
    HeadlessWorld world(HeadlessWorld::Options{.seed = seed});
    BaseFeatures::CommonExtensions::SetSeed(seed);
    TestArena arena(world);
    arena.Equip(left, right);
    if (seed % 2 == 0) arena.PassTutorial();
    return BattleBot(world, arena).Play();
}

TEST(Battle, ASeededBattleReplaysToTheSameState) {
    const auto first =
        PlaySeeded(11, TestArena::ItemIdentifier::Gun005, TestArena::ItemIdentifier::Sword001);
    const auto second =
        PlaySeeded(11, TestArena::ItemIdentifier::Gun005, TestArena::ItemIdentifier::Sword001);
    EXPECT_FALSE(first.stuck);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.hash, second.hash);
}

TEST(Battle, ManySeededBattlesEachEndWithOneResult) {
    using Id = TestArena::ItemIdentifier;
    const Id loadouts[][2] = {
        {Id::None, Id::None}, {Id::Gun001, Id::Sword002}, {Id::Gun005, Id::None}};
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Seed 3 takes entry 0 and fights with empty hands, seed 4 takes entry 1 and, being even,
        // also skips the tutorial.
        const auto& l = loadouts[seed % 3];
        const BattleOutcome out = PlaySeeded(seed, l[0], l[1]);
        ASSERT_FALSE(out.stuck) << "seed " << seed;
        // Fails both when neither flag is set and when both are.
        ASSERT_NE(out.won, out.lost) << "seed " << seed;
        won += out.won ? 1 : 0;
    }
    EXPECT_GT(won, 0);
}

}  // namespace
}  // namespace qf::test
