// The lucky spin: the dial's multipliers, the base reward, the video that multiplies the gold,
// and that a victory pays exactly once however the player taps.
#include "screens/victory/SummarySpindle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "VictoryFixture.h"

namespace qf::test {
namespace {

constexpr const char* kGetReward = "PopupVictory/SpindleContainer/btnGetReward";
constexpr const char* kNoThanks = "PopupVictory/SpindleContainer/btnNoThanks";

// One row serves both suites: the dial test feeds the angle straight to GetMultiply, and the video
// test swings the live needle to it.
struct DialCase {
    const char* name;
    float angle;
    int multiplier;
};
// gtest finds this overload by argument lookup and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const DialCase& c, std::ostream* out) {
    *out << c.name;
}

class DialTest : public ::testing::TestWithParam<DialCase> {};

TEST_P(DialTest, TheNeedleAngleReadsTheSectorUnderIt) {
    EXPECT_EQ(SummarySpindle::GetMultiply(GetParam().angle), GetParam().multiplier);
}

// The sectors mirror around 90 degrees: 16.5 pairs with 163.5, 42 with 138 and 72 with 108. An
// edge belongs to the sector that starts there, so 16.49 reads 2 and 16.5 reads 3, while 108 has
// already dropped from 5 to 4. 359.9 covers a needle that wraps just below zero and must still
// read 2.
INSTANTIATE_TEST_SUITE_P(
    Sectors, DialTest,
    ::testing::Values(DialCase{"RightEnd", 0, 2}, DialCase{"TenDegrees", 10, 2},
                      DialCase{"JustBelowTheFirstEdge", 16.49f, 2},
                      DialCase{"OnTheFirstEdge", 16.5f, 3}, DialCase{"OnTheFourEdge", 42, 4},
                      DialCase{"OnTheFiveEdge", 72, 5}, DialCase{"StraightUp", 90, 5},
                      DialCase{"JustBelowTheFivesEnd", 107.99f, 5},
                      DialCase{"PastTheFives", 108, 4}, DialCase{"OnTheLeftThree", 138, 3},
                      DialCase{"OnTheLeftTwo", 163.5f, 2}, DialCase{"HundredSeventy", 170, 2},
                      DialCase{"LeftEnd", 180, 2}, DialCase{"JustBelowAFullTurn", 359.9f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class SummarySpindleTest : public VictoryFixture {
  protected:
    // Steps until the swinging needle is within a few degrees of `angle` on its way up.
    void SwingTo(float angle) {
        for (int frame = 0; frame < 240; ++frame) {
            world.StepFrames(1);
            // The window has to stay inside the sector the caller expects. For 10 it accepts 6.5
            // to 13.5, below the edge at 16.5; for 170 it accepts 166.5 to 173.5, above the edge
            // at 163.5. A target closer than 3.5 degrees to an edge could stop in the neighbouring
            // sector.
            if (std::fabs(NeedleAngle() - angle) < 3.5f) return;
        }
        // FAIL leaves this helper only, so the calling test runs on with the needle wherever it
        // is.
        FAIL() << "the needle never came near " << angle;
    }
};

TEST_F(SummarySpindleTest, TheBaseRewardIsDrawnFromTheBattleRanges) {
    WinAndReachTheSpin();
    ASSERT_TRUE(Shown("PopupVictory/SpindleContainer"));
    EXPECT_GE(Spin().GoldEarned(), 30);
    EXPECT_LE(Spin().GoldEarned(), 100);
    EXPECT_GE(Spin().GemEarned(), 1);
    EXPECT_LE(Spin().GemEarned(), 3);
    const auto* text =
        Find("PopupVictory/SpindleContainer/tmpCurrencyReward")->GetComponent<platform::ui::Text>();
    EXPECT_EQ(text->text(), std::to_string(Spin().GoldEarned()) + "<sprite=0>\n" +
                                std::to_string(Spin().GemEarned()) + "<sprite=1>");
}

TEST_F(SummarySpindleTest, NoThanksIsHiddenForTheFirstThreeSeconds) {
    WinAndReachTheSpin();
    // 2.8 seconds and then 0.3 more straddle the three-second mark, so the button may appear
    // neither early nor late.
    world.StepSeconds(2.8f);
    EXPECT_FALSE(Shown(kNoThanks));
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Shown(kNoThanks));
}

TEST_F(SummarySpindleTest, TheNeedleSwingsToTheLeftEndInASecondAndBack) {
    WinAndReachTheSpin();
    world.StepSeconds(1.0f);
    EXPECT_NEAR(NeedleAngle(), 180, 6);
    world.StepSeconds(1.0f);
    const float back = NeedleAngle();
    // Euler angles wrap, so a needle slightly past the right end reads near 360 rather than below
    // zero. Both sides of zero count as back.
    EXPECT_TRUE(back < 6 || back > 354) << back;
}

TEST_F(SummarySpindleTest, TheButtonShowsTheGoldUnderTheNeedle) {
    WinAndReachTheSpin();
    SwingTo(90);
    const auto* amount =
        Find(std::string(kGetReward) + "/txtAmount")->GetComponent<platform::ui::Text>();
    // Around 90 the needle is well inside the five sector, so a base of 40 gold must read 200.
    EXPECT_EQ(amount->text(), std::to_string(Spin().GoldEarned() * 5));
}

// The fixture already derives from ::testing::Test, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class StopTheNeedleTest : public SummarySpindleTest,
                          public ::testing::WithParamInterface<DialCase> {};

TEST_P(StopTheNeedleTest, AWatchedVideoPaysTheGoldTimesTheSectorAndGoesHome) {
    WinAndReachTheSpin();
    const int gold = Profile().Gold();
    const int gem = Profile().Gem();
    SwingTo(GetParam().angle);
    // StopSpin is called directly, with no frame stepped after SwingTo, so the needle stops at the
    // angle that was just checked.
    Spin().StopSpin();
    ASSERT_TRUE(sdk->Showing());
    const float stoppedAt = NeedleAngle();
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(NeedleAngle(), stoppedAt) << "the needle stops where it is";
    sdk->WatchToEnd();
    world.StepFrames(2);
    // Only the gold is multiplied: a base of 40 gold and 2 gems at 90 degrees pays 200 gold and
    // still 2 gems.
    EXPECT_EQ(Profile().Gold(), gold + baseGold * GetParam().multiplier);
    EXPECT_EQ(Profile().Gem(), gem + baseGem);
    EXPECT_TRUE(
        world.Logged("multiply rewarded: " + std::to_string(baseGold * GetParam().multiplier)));
    // The paid amount stays on view for a while: the scene has not loaded again after 1.8 seconds,
    // but has after 2.2.
    world.StepSeconds(1.8f);
    EXPECT_EQ(mainBuilds, 1);
    world.StepSeconds(0.4f);
    EXPECT_EQ(mainBuilds, 2);
}

INSTANTIATE_TEST_SUITE_P(Angles, StopTheNeedleTest,
                         ::testing::Values(DialCase{"TenDegreesPaysTwice", 10, 2},
                                           DialCase{"NinetyDegreesPaysFiveTimes", 90, 5},
                                           DialCase{"HundredSeventyPaysTwice", 170, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SummarySpindleTest, NoThanksPaysTheBaseRewardAndGoesHome) {
    WinAndReachTheSpin();
    const int gold = Profile().Gold();
    const int gem = Profile().Gem();
    world.StepSeconds(3.1f);
    Tap(kNoThanks);
    EXPECT_EQ(Profile().Gold(), gold + baseGold);
    EXPECT_EQ(Profile().Gem(), gem + baseGem);
    // This path has no such wait; the load is done one frame after the tap.
    world.StepFrames(1);
    EXPECT_EQ(mainBuilds, 2);
}

TEST_F(SummarySpindleTest, WithoutAVideoTheStopButtonDoesNothing) {
    sdk->Expire();
    WinAndReachTheSpin();
    const int gold = Profile().Gold();
    Tap(kGetReward);
    const float angle = NeedleAngle();
    // A full swing there and back takes two seconds, so 0.3 seconds cannot bring the needle round
    // to the same angle.
    world.StepSeconds(0.3f);
    EXPECT_NE(NeedleAngle(), angle) << "the needle keeps swinging";
    EXPECT_EQ(Profile().Gold(), gold);
    world.StepSeconds(3);
    Tap(kNoThanks);
    EXPECT_EQ(Profile().Gold(), gold + baseGold);
}

// The first choice turns both off: the base reward cannot be taken beside the video.
TEST_F(SummarySpindleTest, WhileTheVideoShowsNoThanksPaysNothing) {
    WinAndReachTheSpin();
    world.StepSeconds(3.1f);
    const int gold = Profile().Gold();
    Tap(kGetReward);
    ASSERT_TRUE(sdk->Showing());
    // Tap asserts that the button is on screen, so this also shows that the button stays visible
    // while it no longer answers.
    Tap(kNoThanks);
    EXPECT_EQ(Profile().Gold(), gold);
    // The needle is already stopped, so its angle gives the multiplier that will be paid. It must
    // be read before the load takes the spin away.
    const int multiplied = baseGold * SummarySpindle::GetMultiply(NeedleAngle());
    sdk->WatchToEnd();
    world.StepSeconds(2.2f);
    EXPECT_EQ(Profile().Gold(), gold + multiplied);
    EXPECT_EQ(mainBuilds, 2);
}

// The scene load completes a frame after the tap; the tap in that frame must not pay again.
TEST_F(SummarySpindleTest, ASecondTapOnNoThanksBeforeTheLoadPaysOnce) {
    WinAndReachTheSpin();
    world.StepSeconds(3.1f);
    const int gold = Profile().Gold();
    const int gem = Profile().Gem();
    const glm::vec2 at = CentreOf(kNoThanks);
    Down(at);
    platform::input::Input::PointerUp(1, at);
    // A second finger goes down on the same spot before any frame has run, and lifts one frame
    // later, around the time the load completes.
    platform::input::Input::PointerDown(2, at);
    world.StepFrames(1);
    platform::input::Input::PointerUp(2, at);
    world.StepFrames(1);
    EXPECT_EQ(Profile().Gold(), gold + baseGold);
    EXPECT_EQ(Profile().Gem(), gem + baseGem);
    EXPECT_FALSE(sdk->Showing());
}

TEST_F(SummarySpindleTest, AVideoClosedEarlyPaysNothingAndGivesTheChoicesBack) {
    WinAndReachTheSpin();
    world.StepSeconds(3.1f);
    const int gold = Profile().Gold();
    Tap(kGetReward);
    ASSERT_TRUE(sdk->Showing());
    const float stoppedAt = NeedleAngle();
    sdk->Close();
    world.StepFrames(2);
    EXPECT_EQ(Profile().Gold(), gold);
    EXPECT_FLOAT_EQ(NeedleAngle(), stoppedAt) << "the needle stays stopped";
    EXPECT_EQ(mainBuilds, 1);
    // The base reward must still be open after the aborted video, or the player would leave the
    // victory with nothing.
    Tap(kNoThanks);
    EXPECT_EQ(Profile().Gold(), gold + baseGold);
}

TEST_F(SummarySpindleTest, AfterTheVideoPaidNoThanksIsGoneAndTheLoadComesOnce) {
    WinAndReachTheSpin();
    world.StepSeconds(3.1f);
    Tap(kGetReward);
    sdk->WatchToEnd();
    world.StepFrames(2);
    EXPECT_FALSE(Shown(kNoThanks));
    const int gold = Profile().Gold();
    // Calling StopSpin directly skips the button, so the spin itself has to refuse a second round.
    // The gold was read after the payout, which makes any later change a double payment.
    Spin().StopSpin();
    world.StepSeconds(2.2f);
    EXPECT_EQ(Profile().Gold(), gold);
    EXPECT_EQ(mainBuilds, 2);
}

}  // namespace
}  // namespace qf::test
