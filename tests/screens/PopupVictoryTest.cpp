// The victory popup until the rewards take over: it hides the fight, turns the arena, and sends
// the player home once.
#include "screens/PopupVictory.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

namespace qf::test {
namespace {

class PopupVictoryTest : public HudFixture {};

TEST_F(PopupVictoryTest, OpeningHidesTheFightAndTurnsTheArena) {
    ShowHud();
    panel->PopupVictory().Active();
    EXPECT_TRUE(Shown("PopupVictory"));
    EXPECT_EQ(fight.Count("ChangeMap"), 1);
    world.StepSeconds(0.7f);
    EXPECT_NEAR(Find("PanelPlaying/ControlButtons")->LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(PopupVictoryTest, ContinueAppearsAfterASecondAndGoesHome) {
    ShowHud();
    panel->PopupVictory().Active();
    world.StepSeconds(0.8f);
    EXPECT_FALSE(Shown("PopupVictory/btnContinue"));
    world.StepSeconds(0.4f);
    ASSERT_TRUE(Shown("PopupVictory/btnContinue"));
    TapAt(CentreOf("PopupVictory/btnContinue"));
    world.StepFrames(2);
    EXPECT_EQ(mainBuilds, 2);
}

TEST_F(PopupVictoryTest, ASecondReportOfTheSameWinChangesNothing) {
    ShowHud();
    panel->PopupVictory().Active();
    panel->PopupVictory().Active();
    EXPECT_EQ(fight.Count("ChangeMap"), 1);
}

}  // namespace
}  // namespace qf::test
