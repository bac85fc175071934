// The tutorial overlay in "Main": its canvas over everything the player touches, hidden until a
// step is due, handed to the home; a step whose screen the scene does not have never shows.
#include "scenes/TutorialOverlay.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "scenes/MainSceneFixture.h"
#include "screens/PanelHome.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Tutorial::TutorialController;
using QuorvaneFighter::Scripts::UI::PanelHome;

class TutorialInMain : public MainSceneFixture {
  protected:
    TutorialController* Guide() {
        platform::GameObject* o = Object(std::string(QuorvaneFighter::Scenes::kTutorialCanvasName) +
                                         "/" + QuorvaneFighter::Scenes::kTutorialOverlayName);
        return o ? o->GetComponent<TutorialController>() : nullptr;
    }
    int Order(const char* canvas) {
        platform::GameObject* o = Object(canvas);
        EXPECT_NE(o, nullptr) << canvas;
        return o ? o->GetComponent<platform::ui::Canvas>()->sortingOrder : 0;
    }
};

TEST_F(TutorialInMain, TheOverlayWaitsHiddenAboveTheHomeAndTheBattle) {
    LoadMain();
    TutorialController* guide = Guide();
    ASSERT_NE(guide, nullptr);
    for (const char* canvas : {"CanvasHome", "CanvasGamePlay", "CanvasPopups"}) {
        EXPECT_GT(Order(QuorvaneFighter::Scenes::kTutorialCanvasName), Order(canvas)) << canvas;
    }
    const PanelHome* home = Object("CanvasHome/PanelHome")->GetComponent<PanelHome>();
    EXPECT_EQ(home->Guideline.Get(), guide);
}

TEST_F(TutorialInMain, AFreshHomeWithoutTheBattleShowsNoStepThatNothingCouldEnd) {
    LoadMain();
    world.StepSeconds(2.0f);
    EXPECT_FALSE(Guide()->IsShown());
    EXPECT_TRUE(world.Logged("the widget of step FIRST_PLAY is not in the scene"));
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace qf::test
