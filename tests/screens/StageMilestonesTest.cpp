// Where a stage sits in its phase of seven, around the box and boss stages.
#include "screens/StageMilestones.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::GetCurrentStageOnProcess;
using QuorvaneFighter::Scripts::UI::StageOnProcess;

// Checks the sum that places a stage in its phase. Each expected triple holds the position within
// the phase, then the box and boss positions of that phase. The position is the remainder by
// seven, and the phase number picks the box and boss from a table of nine that starts over.
struct StageCase {
    const char* name;
    int stage;
    StageOnProcess expected;
};

void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.name;
}

class StageMilestones : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageMilestones, GiveTheLevelAndThePhasesBoxAndBoss) {
    EXPECT_EQ(GetCurrentStageOnProcess(GetParam().stage), GetParam().expected);
}

// Stage 8 * 7 + 2 = 58 is position 2 of the ninth phase, and 9 * 7 + 4 = 67 wraps to the first
// phase's box and boss. A negative stage reads as stage 0.
INSTANTIATE_TEST_SUITE_P(Home, StageMilestones,
                         ::testing::Values(StageCase{"FirstStage", 0, {0, 4, 6}},
                                           StageCase{"BoxStageOfTheFirstPhase", 4, {4, 4, 6}},
                                           StageCase{"PastTheBox", 5, {5, 4, 6}},
                                           StageCase{"BossOfTheFirstPhase", 6, {6, 4, 6}},
                                           StageCase{"SecondPhaseStarts", 7, {0, 3, 5}},
                                           StageCase{"LastTableEntry", 8 * 7 + 2, {2, 2, 5}},
                                           StageCase{
                                               "TableRepeatsAfterNinePhases", 9 * 7 + 4, {4, 4, 6}},
                                           StageCase{"DamagedNegativeCounter", -3, {0, 4, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
