// The crowd's figures as the fight drives them: angry or terrified when it begins, a run toward
// the ring and a dance when it is won, a run away that ends out of sight; and a cheering crowd
// that never moves in step.
#include "content/arenas/StickmanController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/arenas/Crowd.h"
#include "framework/extensions/CommonExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;
using BaseFeatures::CommonExtensions;

// A seed whose next draws from the shared generator (0 to 99) pass `wanted`, one test per draw.
std::uint64_t SeedWhoseDraws(const std::vector<std::function<bool(float)>>& wanted) {
    // Tries seeds in rising order, so the same tests always settle on the same seed. The
    // predicates must stand in the order in which the tested code draws. After a failed draw the
    // && skips the rest, which is harmless because each new seed starts the sequence over.
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        CommonExtensions::SetSeed(seed);
        bool all = true;
        for (const auto& w : wanted) all = all && w(CommonExtensions::Random(99.0f, 1));
        if (all) {
            // Checking used up the draws, so the generator is seeded again to hand the same ones
            // to the code under test.
            CommonExtensions::SetSeed(seed);
            return seed;
        }
    }
    // ADD_FAILURE marks the test as failed without ending it; the generator is then left wherever
    // the last seed tried put it.
    ADD_FAILURE() << "no seed gives those draws";
    return 0;
}

// Strict bound: Below(50) accepts 49.9 and refuses 50, so it and From(50) never accept the same
// draw.
std::function<bool(float)> Below(float bound) {
    return [bound](float d) { return d < bound; };
}
// Half-open, low included and high not, so neighbouring cases such as 0 to 30 and 30 to 100 share
// no value. The default high lies above the largest draw, which makes From(50) mean 50 and up.
std::function<bool(float)> From(float low, float high = 100.0f) {
    return [low, high](float d) { return d >= low && d < high; };
}

// figure refers into the vector, so crowd has to be declared first and must not grow or shrink
// during a test.
class StickmanControllerTest : public testing::Test {
  protected:
    HeadlessWorld world;
    std::vector<CrowdFigure> crowd = BuildCrowd(nullptr);
    const CrowdFigure& figure = crowd[0];

    std::string_view State() const { return figure.animator->CurrentStateName(0); }
    // Position in the parent's space, where the way to the ring is +z. In world space the same way
    // is -z, which is why the outro test expects +5 here and -5 there.
    float LocalZ() const { return figure.figure->transform().LocalPosition().z; }
};

// One mood with the range of draws, low included and high excluded, that leads to it.
struct IntroCase {
    const char* name;
    float low, high;
    std::string_view state;
};
// Found by GoogleTest through argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const IntroCase& c, std::ostream* out) {
    *out << c.name;
}

class StickmanIntro : public StickmanControllerTest,
                      public testing::WithParamInterface<IntroCase> {};

// The figure is switched off first so that Intro has to wake it. Seeding comes directly before the
// call, because any draw in between would shift the sequence.
TEST_P(StickmanIntro, WakesTheFigureInTheMoodOfTheDraw) {
    figure.figure->SetActive(false);
    SeedWhoseDraws({From(GetParam().low, GetParam().high)});
    figure.controller->Intro();
    world.StepFrames(2);
    EXPECT_TRUE(figure.figure->ActiveSelf());
    EXPECT_EQ(State(), GetParam().state);
}

// The two ranges meet at 30 and cover every draw. The last argument turns each case's name into
// the test's name, so names may hold only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Draws, StickmanIntro,
    testing::Values(IntroCase{"TerrifiedBelowThirty", 0, 30, "StickmanTerrified"},
                    IntroCase{"AngryFromThirty", 30, 100, "StickmanAngry"}),
    [](const testing::TestParamInfo<IntroCase>& info) { return std::string(info.param.name); });

// An outro makes two draws, the run first and the dance second; seconds is how long the run chosen
// by the first one lasts.
struct OutroCase {
    const char* name;
    float runLow, runHigh;  // the first draw: the run's length
    float danceLow, danceHigh;
    float seconds;
    std::string_view dance;
};
void PrintTo(const OutroCase& c, std::ostream* out) {
    *out << c.name;
}

class StickmanOutro : public StickmanControllerTest,
                      public testing::WithParamInterface<OutroCase> {};

TEST_P(StickmanOutro, RunsFiveTowardTheRingThenDances) {
    const OutroCase& c = GetParam();
    // Turned 40 degrees off, so that facing the ring afterwards proves that Outro did the turning.
    figure.figure->transform().SetLocalEulerAngles({0, 40, 0});
    const float startZ = LocalZ();
    const float startWorldZ = figure.figure->transform().Position().z;
    SeedWhoseDraws({From(c.runLow, c.runHigh), From(c.danceLow, c.danceHigh)});
    figure.controller->Outro();
    world.StepFrames(2);
    EXPECT_EQ(State(), "StickmanRun");
    // A forward z below -0.99 leaves about 8 degrees of slack around straight -z.
    EXPECT_LT(figure.figure->transform().Forward().z, -0.99f) << "turned back to face the ring";

    // Brackets the end of the run. For 3.0 seconds the clock stands at 2.9 plus the two frames
    // above, still short of it, and 0.2 more carries it past.
    world.StepSeconds(c.seconds - 0.1f);
    EXPECT_EQ(State(), "StickmanRun") << "still running just before the end";
    EXPECT_LT(LocalZ(), startZ + 5.0f);
    world.StepSeconds(0.2f);
    // The distance is five units whatever the duration, so the longer run is the slower one: about
    // 1.67 units a second over 3.0 seconds, 1.43 over 3.5.
    EXPECT_NEAR(LocalZ(), startZ + 5.0f, 1e-3f);
    EXPECT_NEAR(figure.figure->transform().Position().z, startWorldZ - 5.0f, 1e-3f)
        << "toward the fight";
    EXPECT_EQ(State(), c.dance);
}

// Covers both run lengths, split at 50, and the three dances, split at 33 and 66. The long run is
// paired with just one dance, as the two draws are independent choices.
INSTANTIATE_TEST_SUITE_P(
    Draws, StickmanOutro,
    testing::Values(OutroCase{"ShortRunThenSamba", 0, 50, 0, 33, 3.0f, "StickmanSambaDance"},
                    OutroCase{"LongRunThenJumpingJacks", 50, 100, 33, 66, 3.5f,
                              "StickmanSillyDance1"},
                    OutroCase{"ShortRunThenWindmill", 0, 50, 66, 100, 3.0f, "StickmanSillyDance2"}),
    [](const testing::TestParamInfo<OutroCase>& info) { return std::string(info.param.name); });

// No frame is stepped, so the figure must be active again by the time Outro returns. No seed is
// set either, since this has to hold for any draw.
TEST_F(StickmanControllerTest, OutroBringsBackAFigureThatHadFled) {
    figure.figure->SetActive(false);
    figure.controller->Outro();
    EXPECT_TRUE(figure.figure->ActiveSelf());
}

TEST_F(StickmanControllerTest, RunAwayTurnsFleesAndLeaves) {
    const float startWorldZ = figure.figure->transform().Position().z;
    // A draw of 50 or more picks the fast run, a lower one the goofy run.
    SeedWhoseDraws({From(50)});
    figure.controller->RunAway();
    world.StepFrames(2);
    EXPECT_EQ(State(), "StickmanFastRun");
    EXPECT_GT(figure.figure->transform().Forward().z, 0.99f) << "back to the ring";
    // The figure must still be visible 2.8 seconds after the first two frames and gone 0.4 later,
    // which pins the end of the fast run between the two.
    world.StepSeconds(2.8f);
    EXPECT_TRUE(figure.figure->ActiveSelf()) << "still on its way";
    EXPECT_GT(figure.figure->transform().Position().z, startWorldZ + 1.0f) << "away from it";
    world.StepSeconds(0.4f);
    EXPECT_FALSE(figure.figure->ActiveSelf());
}

TEST_F(StickmanControllerTest, AGoofyRunAwayTakesLonger) {
    SeedWhoseDraws({Below(50)});
    figure.controller->RunAway();
    world.StepFrames(2);
    EXPECT_EQ(State(), "StickmanGoofyRun");
    // At this point the fast run of the test above would already have hidden its figure, so being
    // active here shows the longer duration.
    world.StepSeconds(3.2f);
    EXPECT_TRUE(figure.figure->ActiveSelf());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(figure.figure->ActiveSelf());
}

// Unseeded, so it must hold for either run. The one second plus the four after Outro outlast both
// runs away, so a hide left pending by the first call would have struck by the check. Four seconds
// also exceed the longest outro run of 3.5.
TEST_F(StickmanControllerTest, AVictoryDuringARunAwayCallsTheFigureBack) {
    const float startZ = LocalZ();
    figure.controller->RunAway();
    world.StepSeconds(1.0f);
    figure.controller->Outro();
    world.StepSeconds(4.0f);
    EXPECT_TRUE(figure.figure->ActiveSelf()) << "the abandoned run does not hide it";
    EXPECT_GT(LocalZ(), startZ) << "it ran toward the ring from where it had got to";
}

// Watches the whole crowd for 90 frames, then compares the figures' poses at the last one.
TEST_F(StickmanControllerTest, TheIdleCrowdCheersOutOfStep) {
    world.StepFrames(3);
    std::vector<float> arms;
    bool raised = false;
    for (int frame = 0; frame < 90; ++frame) {
        world.StepFrames(1);
        for (const CrowdFigure& f : crowd) {
            ASSERT_EQ(f.animator->CurrentStateName(0), "StickmanIdle");
            // An arm above the shoulder tips its hand above the head.
            const auto hand = f.figure->transform().Find("Body/ArmR/Hand");
            // Compared in world space, as hand and head have different parents. Once a raised hand
            // has been seen, raised stays true.
            const auto head = f.figure->transform().Find("Body/Head");
            raised = raised || hand->Position().y > head->Position().y;
        }
    }
    EXPECT_TRUE(raised) << "fists go up";
    const auto elbow = [&](int i) {
        return crowd[static_cast<std::size_t>(i)]
            .figure->transform()
            .Find("Body/ArmL")
            ->LocalEulerAngles();
    };
    // Counts the figures whose left arm is more than 5 degrees from figure 0's, measured as the
    // distance between the Euler triples. Each true adds 1. A crowd in step would give 0.
    int differing = 0;
    for (int i = 1; i < kCrowdSize; ++i) differing += glm::distance(elbow(i), elbow(0)) > 5.0f;
    EXPECT_GE(differing, kCrowdSize / 2) << "most figures are at another point of the cheer";
}

}  // namespace
}  // namespace qf::test
