// The victory popup: it hides the fight, turns the arena, and runs the crate award before the
// lucky spin.
#include "screens/PopupVictory.h"

#include <gtest/gtest.h>

#include "victory/VictoryFixture.h"

namespace qf::test {
namespace {

class PopupVictoryTest : public VictoryFixture {};

TEST_F(PopupVictoryTest, OpeningHidesTheFightAndTurnsTheArena) {
    ShowHud();
    panel->PopupVictory().Active();
    EXPECT_TRUE(Shown("PopupVictory"));
    EXPECT_EQ(fight.Count("ChangeMap"), 1);
    world.StepSeconds(0.7f);
    EXPECT_NEAR(Find("PanelPlaying/ControlButtons")->LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(PopupVictoryTest, TheCrateAwardComesFirstAndTheSpinAfterIt) {
    Win();
    EXPECT_TRUE(Shown("PopupVictory/CrateContainer"));
    EXPECT_FALSE(Shown("PopupVictory/SpindleContainer"));
    Tap("PopupVictory/CrateContainer/btnCollect");
    StepUntilTheSpin();
    EXPECT_FALSE(Shown("PopupVictory/CrateContainer"));
}

TEST_F(PopupVictoryTest, ASecondReportOfTheSameWinChangesNothing) {
    ShowHud();
    panel->PopupVictory().Active();
    panel->PopupVictory().Active();
    EXPECT_EQ(fight.Count("ChangeMap"), 1);
    EXPECT_EQ(StoredCrates(), 1);
}

}  // namespace
}  // namespace qf::test
