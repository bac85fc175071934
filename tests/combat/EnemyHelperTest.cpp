// Stage arithmetic: phases of seven stages, the milestone table, boss stages and enemy strength.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "combat/EnemyHelper.h"
#include "combat/EnemyStageProperties.h"
#include "combat/PlayerHelper.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Helpers::EnemyHelper;
using QuorvaneFighter::Scripts::Helpers::PlayerHelper;
using QuorvaneFighter::Scripts::Helpers::StageOnProcess;
using QuorvaneFighter::Scripts::Models::Data::EnemyProperties;
namespace data = QuorvaneFighter::Scripts::Models::Data;

// Checks the arithmetic that turns a stage number into a phase, milestones, a boss flag and enemy
// strength. A table of StageCase rows feeds one parameterised test, and the smaller tests pin the
// growth formula, the cooldown floor, the hit percentages and the milestone cycle. The helpers are
// called directly, so no world or scene is needed.
struct StageCase {
    std::string name;
    int stage;
    int phase;
    StageOnProcess onProcess;
    bool boss;
    int health;  // with the built-in tuning, doubled on a boss stage as the enemy does
    int damage;
};
// GoogleTest finds this overload by argument type and prints the case's name on a failure instead
// of its raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.name;
}

class StageTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageTest, PhaseLevelMilestonesAndStrength) {
    const StageCase& c = GetParam();
    const EnemyProperties p;
    EXPECT_EQ(EnemyHelper::GetPhase(c.stage), c.phase);
    EXPECT_EQ(PlayerHelper::GetCurrentStageOnProcess(c.stage), c.onProcess);
    EXPECT_EQ(PlayerHelper::IsLevelBoss(c.stage), c.boss);
    // The data functions return the undoubled value, so the test applies the boss factor itself:
    // at stage 6 health is 68 and the row expects 136.
    const int factor = c.boss ? 2 : 1;
    EXPECT_EQ(factor * data::GetHealth(p, c.stage), c.health);
    EXPECT_EQ(factor * data::GetDamage(p, c.stage), c.damage);
}

// Strength grows by 3 steps per phase plus 1 per stage within it. Stage 63 is phase 9, position 0,
// so 27 steps: health 50 + 27 * 3 = 131 and damage 10 + 27 = 37. The braces hold the position in
// the phase, then its two milestones; the boss stands at the second one, which in phase 1 is
// position 5, stage 12.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageTest,
    ::testing::Values(StageCase{"FirstStage", 0, 0, {0, 4, 6}, false, 50, 10},
                      StageCase{"FirstBoxStage", 4, 0, {4, 4, 6}, false, 62, 14},
                      StageCase{"FirstBoss", 6, 0, {6, 4, 6}, true, 136, 32},
                      StageCase{"SecondPhaseStartsLower", 7, 1, {0, 3, 5}, false, 59, 13},
                      StageCase{"PhaseOneLevelFourIsNoBoss", 11, 1, {4, 3, 5}, false, 71, 17},
                      StageCase{"PhaseOneBoss", 12, 1, {5, 3, 5}, true, 148, 36},
                      StageCase{"AfterPhaseOneBoss", 13, 1, {6, 3, 5}, false, 77, 19},
                      StageCase{
                          "PhaseNineUsesTheFirstMilestones", 63, 9, {0, 4, 6}, false, 131, 37},
                      StageCase{"PhaseNineBoss", 69, 9, {6, 4, 6}, true, 298, 86}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return info.param.name; });

TEST(EnemyHelper, EachPhaseStartsThreeDeltasAboveThePreviousStart) {
    // Stage 6 is six steps into phase 0, giving 100 + 6 * 10. Stage 7 opens phase 1 with three
    // steps, so strength drops from 160 to 130.
    EXPECT_EQ(EnemyHelper::GetProperty(6, 100, 10), 160);
    EXPECT_EQ(EnemyHelper::GetProperty(7, 100, 10), 130);
    EXPECT_EQ(EnemyHelper::GetProperty(14, 100, 10), 160);
}

TEST(EnemyHelper, CooldownShrinksWithTheStageDownToItsFloor) {
    const EnemyProperties p;
    EXPECT_FLOAT_EQ(data::GetCooldownAttack(p, 0), 6.0f);
    EXPECT_FLOAT_EQ(data::GetCooldownAttack(p, 20), 7.0f) << "the base rises with the stage";
    // The result is the last argument itself, so a falling cooldown stops there.
    EXPECT_FLOAT_EQ(EnemyHelper::GetCooldown(100, 6.0f, -0.05f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(data::GetCooldownDefend(p, 0), 8.0f);
}

TEST(PlayerHelper, HurtLevelsCountLessFurtherFromTheCore) {
    EXPECT_EQ(PlayerHelper::GetPercentHurtByTag("Hurt_Level_1"), 100);
    EXPECT_EQ(PlayerHelper::GetPercentHurtByTag("Hurt_Level_2"), 90);
    EXPECT_EQ(PlayerHelper::GetPercentHurtByTag("Hurt_Level_3"), 80);
    // An unknown or empty tag falls back to full damage.
    EXPECT_EQ(PlayerHelper::GetPercentHurtByTag("Untagged"), 100);
    EXPECT_EQ(PlayerHelper::GetPercentHurtByTag(""), 100);
}

TEST(PlayerHelper, MilestonesRepeatEveryNinePhases) {
    for (int phase = 0; phase < 9; ++phase) {
        EXPECT_EQ(PlayerHelper::GetMilestone(phase), PlayerHelper::GetMilestone(phase + 9));
    }
    // The loop above would also pass if all phases shared one pair, so one entry is pinned by
    // value.
    EXPECT_EQ(PlayerHelper::GetMilestone(7), (std::pair<int, int>{5, 6}));
}

}  // namespace
}  // namespace qf::test
