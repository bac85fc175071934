/*
 * Checks the random draws, the small value helpers and the routine and pool helpers. Most draw
 * tests fix the seed, collect the distinct results of many draws and compare them with the exact
 * set allowed, which catches both missing and surplus values. Tests that depend on logging,
 * coroutines or timed work create a headless world first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "framework/extensions/CommonExtensions.h"
#include "support/HeadlessWorld.h"

namespace demo {
enum class Crate : int { NONE = 0, BASIC = 1, RARE = 2, EXOTIC = 3 };
// The -1 makes this enumeration differ from Crate: its lowest value is not the first in listing
// order, which decides the member a plain draw leaves out.
enum class Item : int { None = -1, Sword = 0, Gun = 1, Shoe = 2 };
}  // namespace demo

template <>
struct platform::EnumTraits<demo::Crate> {
    static constexpr std::array<platform::EnumMember<demo::Crate>, 4> members{
        {{demo::Crate::NONE, "NONE"},
         {demo::Crate::BASIC, "BASIC"},
         {demo::Crate::RARE, "RARE"},
         {demo::Crate::EXOTIC, "EXOTIC"}}};
};
template <>
struct platform::EnumTraits<demo::Item> {
    static constexpr std::array<platform::EnumMember<demo::Item>, 4> members{
        {{demo::Item::None, "None"},
         {demo::Item::Sword, "Sword"},
         {demo::Item::Gun, "Gun"},
         {demo::Item::Shoe, "Shoe"}}};
};

namespace {

using BaseFeatures::CommonExtensions;
// With at most six possible outcomes per set, this many draws make it practically impossible to
// miss one by chance.
constexpr int kDraws = 20000;

template <typename F>
auto Outcomes(F draw) {
    std::set<decltype(draw())> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(draw());
    return seen;
}

TEST(Random, IntegerRangesIncludeBothEnds) {
    CommonExtensions::SetSeed(1);
    EXPECT_EQ(Outcomes([] { return CommonExtensions::Random(5); }),
              (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Outcomes([] { return CommonExtensions::Random({2, 4}); }), (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Outcomes([] { return CommonExtensions::Random({7, 7}); }), (std::set<int>{7}));
}

TEST(Random, DecimalDrawsLieOnTheirGridAndReachBothEnds) {
    struct Case {
        float max;
        int digits;
        double step;
    };
    // The step is ten to the power of -(digits + 1): 2 gives 0.001 and 0 gives 0.1. The last case
    // expects a negative count to behave like 0.
    const Case cases[] = {{99.0f, 2, 0.001}, {99.0f, 1, 0.01}, {1.5f, 0, 0.1}, {1.5f, -3, 0.1}};
    CommonExtensions::SetSeed(2);
    for (const Case& c : cases) {
        bool sawZero = false;
        bool sawMax = false;
        // Enough draws that missing an end by chance is below one in a million.
        const int draws = static_cast<int>((c.max / c.step + 1) * 15);
        for (int i = 0; i < draws; ++i) {
            const float v = CommonExtensions::Random(c.max, c.digits);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, c.max);
            // Dividing by the step must give a whole number. The tolerance absorbs the rounding of
            // float values that have no exact binary form.
            const double steps = v / c.step;
            ASSERT_NEAR(steps, std::round(steps), 1e-2) << v;
            sawZero |= v == 0.0f;
            sawMax |= std::abs(v - c.max) < 1e-4;
        }
        EXPECT_TRUE(sawZero) << c.max << "/" << c.digits;
        EXPECT_TRUE(sawMax) << c.max << "/" << c.digits;
    }
}

TEST(Random, DecimalRangeUsesTheSameGrid) {
    CommonExtensions::SetSeed(3);
    const auto seen = Outcomes([] {
        return CommonExtensions::Random(std::pair<float, float>{0.2f, 0.4f}, 0);
    });
    // The grid is 0.2, 0.3 and 0.4. The set compares floats exactly, so a size of 3 also means
    // that a grid point yields the same bits on each draw.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(*seen.begin(), 0.2f, 1e-6);
    EXPECT_NEAR(*seen.rbegin(), 0.4f, 1e-6);
}

TEST(Random, EnumerationNeverYieldsTheLastListedMember) {
    CommonExtensions::SetSeed(4);
    EXPECT_EQ(Outcomes([] { return CommonExtensions::Random<demo::Crate>(); }),
              (std::set<demo::Crate>{demo::Crate::NONE, demo::Crate::BASIC, demo::Crate::RARE}));
    // -1 is listed last (read as unsigned), so None is the one left out.
    EXPECT_EQ(Outcomes([] { return CommonExtensions::Random<demo::Item>(); }),
              (std::set<demo::Item>{demo::Item::Sword, demo::Item::Gun, demo::Item::Shoe}));
    // The list names members to exclude. EXOTIC stays out as well, because the rule about the last
    // listed member still applies.
    EXPECT_EQ(Outcomes([] {
                  return CommonExtensions::Random<demo::Crate>(std::vector{demo::Crate::NONE});
              }),
              (std::set<demo::Crate>{demo::Crate::BASIC, demo::Crate::RARE}));
}

TEST(Random, EnumerationRangesByListingPosition) {
    CommonExtensions::SetSeed(5);
    // An explicit range includes both its ends, so here EXOTIC can be drawn, unlike in the plain
    // form.
    EXPECT_EQ(
        Outcomes([] {
            return CommonExtensions::Random(std::pair{demo::Crate::BASIC, demo::Crate::EXOTIC});
        }),
        (std::set<demo::Crate>{demo::Crate::BASIC, demo::Crate::RARE, demo::Crate::EXOTIC}));
    EXPECT_EQ(Outcomes([] {
                  return CommonExtensions::Random(std::pair{demo::Crate::RARE, demo::Crate::RARE});
              }),
              (std::set<demo::Crate>{demo::Crate::RARE}));
}

TEST(Random, NonEnumerationIsLoggedInRed) {
    qf::test::HeadlessWorld world;
    EXPECT_EQ(CommonExtensions::Random<int>(), 0);
    EXPECT_TRUE(world.Logged("<color=red>\"int\" is not Enum</color>"));
}

TEST(Random, SameSeedSameSequence) {
    CommonExtensions::SetSeed(42);
    // The wide range makes an accidental match between two unrelated draws very unlikely.
    const int a = CommonExtensions::Random(1000000);
    CommonExtensions::SetSeed(42);
    EXPECT_EQ(CommonExtensions::Random(1000000), a);
}

TEST(CommonExtensions, ValueHelpers) {
    EXPECT_TRUE(CommonExtensions::IsNull(std::string("   ")));
    EXPECT_TRUE(CommonExtensions::IsNull(std::string()));
    // A null pointer counts as null just as empty and blank text do; the helper must test the
    // pointer before reading it.
    EXPECT_TRUE(CommonExtensions::IsNull(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(CommonExtensions::IsNull(std::string(" a ")));
    // Claim limits a value to a range, so 12 becomes 10. ClaimMin raises 3 to the lower bound 5,
    // and ClaimMax leaves 3 below the upper bound.
    EXPECT_EQ(CommonExtensions::Claim(12, 0, 10), 10);
    EXPECT_EQ(CommonExtensions::Claim(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(CommonExtensions::ClaimMin(3, 5), 5);
    EXPECT_EQ(CommonExtensions::ClaimMax(3, 5), 3);
    // The lowest int has no positive counterpart in int, so the result is a float, which holds
    // 2147483648 exactly. The argument is written as a subtraction because that literal does not
    // fit an int.
    EXPECT_EQ(CommonExtensions::Abs(-2147483647 - 1), 2147483648.0f);
    EXPECT_TRUE(CommonExtensions::Contains(std::vector<int>{1, 2}, 2));
    // The result holds the keys in the map's sorted order, not in the order of insertion.
    EXPECT_EQ(CommonExtensions::ToArray(std::map<int, char>{{2, 'b'}, {1, 'a'}}),
              (std::vector<int>{1, 2}));
}

TEST(CommonExtensions, TryStopRoutineStopsAndClearsTheHandle) {
    qf::test::HeadlessWorld world;
    struct Owner : platform::Component {
        int ticks = 0;
        // The loop never ends by itself, so only the helper can stop the count.
        platform::Routine Loop() {
            for (;;) {
                ++ticks;
                co_await platform::NextFrame{};
            }
        }
    };
    auto* owner = platform::GameObject::Create("o")->AddComponent<Owner>();
    platform::RoutineHandle handle = owner->StartCoroutine(owner->Loop());
    EXPECT_TRUE(CommonExtensions::TryStopRoutine(owner, handle));
    EXPECT_FALSE(handle);
    world.StepFrames(2);
    // StartCoroutine runs the body up to its first wait, which gives the single tick. Two more
    // frames add none once the routine is stopped.
    EXPECT_EQ(owner->ticks, 1);
    // The handle was cleared by the first call, so a repeated stop reports false and does nothing.
    EXPECT_FALSE(CommonExtensions::TryStopRoutine(owner, handle));
}

}  // namespace

#include "framework/collections/SimplePool.h"
#include "framework/tweens/AnimationBehaviour.h"

namespace {

TEST(CommonExtensions, TimedDeSpawnReturnsTheCopyToItsPoolLater) {
    qf::test::HeadlessWorld world;
    BaseFeatures::AnimationBehaviour::CreateSingleton();
    platform::GameObject* templ = platform::GameObject::Create("Spark");
    platform::GameObject* copy = BaseFeatures::SimplePool::Spawn(templ, {0, 0, 0});
    CommonExtensions::DeSpawn(copy, 0.5f);
    // The delay is 0.5 seconds: the copy must still be active at 0.4 and switched off at 0.6.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(copy->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(copy->ActiveSelf());
    // No fixture cleans up here, so the static pools are released by hand while the world still
    // exists.
    BaseFeatures::SimplePool::Release();
}

}  // namespace
