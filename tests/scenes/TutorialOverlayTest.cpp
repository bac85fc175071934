// The tutorial overlay in "Main": its canvas over everything the player touches, hidden until a
// step is due, shared by the home and the match.
#include "scenes/TutorialOverlay.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "scenes/MainSceneFixture.h"
#include "screens/PanelHome.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Tutorial::TutorialController;
using QuorvaneFighter::Scripts::Tutorial::TutorialData;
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

TEST_F(TutorialInMain, AFreshHomePointsAtTheBattleButtonAndTheBattleEndsTheStep) {
    LoadMain();
    world.StepSeconds(1.0f);
    TutorialController* guide = Guide();
    ASSERT_TRUE(guide->IsShown());
    EXPECT_EQ(guide->Unmask_1->fitTarget.Get(),
              dynamic_cast<platform::ui::RectTransform*>(
                  &Object("CanvasHome/PanelHome/btnBattle")->transform()));
    EXPECT_FALSE(Shown("CanvasTutorial/TutorialOverlay/Unmask_2"));
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    world.StepSeconds(TutorialController::kZoomSeconds);
    ASSERT_TRUE(world.Tap("PanelHome/btnBattle"));
    world.StepFrames(2);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_TRUE(data().Guideline->IsPass(TutorialData::TutorialCheckpoint::FIRST_PLAY));
}

TEST_F(TutorialInMain, AHomeWithTheTutorialBehindShowsNoStep) {
    CompleteTutorial();
    LoadMain();
    world.StepSeconds(2.0f);
    EXPECT_FALSE(Guide()->IsShown());
}

// The fight reaches the same overlay through the match, for its dodge, guard and attack steps.
TEST_F(TutorialInMain, TheMatchHoldsTheHomesGuide) {
    LoadMain();
    auto* match = QuorvaneFighter::Scripts::Gameplay::GameplayController::Singleton();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->Guideline,
              static_cast<QuorvaneFighter::Scripts::Interfaces::ITutorialGuide*>(Guide()));
}

}  // namespace
}  // namespace qf::test
