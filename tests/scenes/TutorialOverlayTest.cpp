// The tutorial overlay in "Main": its canvas over everything the player touches, hidden until a
// step is due, shared by the home and the match.
#include "scenes/TutorialOverlay.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "profile/CrateTimer.h"
#include "scenes/MainSceneFixture.h"
#include "screens/PanelHome.h"
#include "services/RemoteConfigHandle.h"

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
    using Checkpoint = TutorialData::TutorialCheckpoint;

    void Pass(std::initializer_list<Checkpoint> checkpoints) {
        for (Checkpoint c : checkpoints) data().Guideline->Save(c);
    }
    // A step shows with its first hole on the widget at `path`.
    bool PointsAt(const char* path) {
        TutorialController* guide = Guide();
        return guide->IsShown() &&
               guide->Unmask_1->fitTarget.Get() ==
                   dynamic_cast<platform::ui::RectTransform*>(&Object(path)->transform());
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
    for (const char* canvas : {"CanvasHome", "CanvasGamePlay"}) {
        EXPECT_GT(Order(QuorvaneFighter::Scenes::kTutorialCanvasName), Order(canvas)) << canvas;
    }
    const PanelHome* home = Object("CanvasHome/PanelHome")->GetComponent<PanelHome>();
    EXPECT_EQ(home->Guideline.Get(), guide);
}

TEST_F(TutorialInMain, AFreshHomePointsAtTheBattleButtonAndTheBattleEndsTheStep) {
    LoadMain();
    world.StepSeconds(1.0f);
    TutorialController* guide = Guide();
    ASSERT_TRUE(PointsAt("CanvasHome/PanelHome/btnBattle"));
    EXPECT_FALSE(Shown("CanvasTutorial/TutorialOverlay/Unmask_2"));
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    world.StepSeconds(TutorialController::kZoomSeconds);
    ASSERT_TRUE(world.Tap("PanelHome/btnBattle"));
    world.StepFrames(2);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_TRUE(data().Guideline->IsPass(Checkpoint::FIRST_PLAY));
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

// Back from the first battle with its crate in the first slot: the guide leads to the slot, the
// popup's unlock button and, without waiting for the timer, its open button.
TEST_F(TutorialInMain, TheFirstCrateIsUnlockedAndOpenedUnderTheGuide) {
    Pass({Checkpoint::FIRST_PLAY, Checkpoint::DODGE, Checkpoint::DEFEND, Checkpoint::ATTACK});
    data().DataCrates[0].Type = QuorvaneFighter::Scripts::Definition::Enums::CrateType::BASIC;
    data().SaveCrate();
    LoadMain();
    world.StepSeconds(1.0f);
    TutorialController* guide = Guide();
    ASSERT_TRUE(PointsAt("CanvasHome/PanelHome/PanelCrate/SlotContainer/Slot_1"));

    ASSERT_TRUE(world.Tap("PanelCrate/SlotContainer/Slot_1"));
    world.StepSeconds(0.3f);
    EXPECT_FALSE(guide->IsShown()) << "the popup opens with the overlay down";
    world.StepSeconds(0.5f);
    ASSERT_TRUE(PointsAt("CanvasHome/PopupCrate/RootContainer/BtnUnlock"));
    world.StepSeconds(TutorialController::kZoomSeconds);

    ASSERT_TRUE(world.Tap("PopupCrate/RootContainer/BtnUnlock"));
    world.StepFrames(1);
    EXPECT_TRUE(data().Guideline->IsPass(Checkpoint::UNLOCK_CRATE));
    EXPECT_TRUE(Shown("CanvasHome/PopupCrate/RootContainer/BtnOpen"));
    EXPECT_FALSE(Shown("CanvasHome/PopupCrate/RootContainer/BtnOpenImmediate"))
        << "the free open takes the place of the paid one";
    ASSERT_TRUE(PointsAt("CanvasHome/PopupCrate/RootContainer/BtnOpen"));
    world.StepSeconds(TutorialController::kZoomSeconds + 0.1f);

    ASSERT_TRUE(world.Tap("PopupCrate/RootContainer/BtnOpen"));
    world.StepFrames(2);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_EQ(store().GetString("pref_tutorial"), "[0,1,2,3,4,5]");
    EXPECT_EQ(data().DataCrates[0].Type,
              QuorvaneFighter::Scripts::Definition::Enums::CrateType::NONE);
}

// A first crate already unlocking (the game closed between the unlock and its record) has no
// unlock button: the guide goes on to the open button instead of darkening a popup with nothing
// to press.
TEST_F(TutorialInMain, AFirstCrateAlreadyUnlockingIsGuidedStraightToItsOpenButton) {
    Pass({Checkpoint::FIRST_PLAY});
    data().DataCrates[0].Type = QuorvaneFighter::Scripts::Definition::Enums::CrateType::BASIC;
    ASSERT_TRUE(QuorvaneFighter::Scripts::Helpers::CrateTimer::StartUnlock(data().DataCrates[0]));
    data().SaveCrate();
    LoadMain();
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("PanelCrate/SlotContainer/Slot_1"));
    world.StepSeconds(0.8f);
    ASSERT_TRUE(PointsAt("CanvasHome/PopupCrate/RootContainer/BtnOpen"));
    EXPECT_TRUE(Shown("CanvasHome/PopupCrate/RootContainer/BtnOpen"));
}

// Back from the first battle with no crate: the guide leads to the loot boxes with the gold for
// one, then to the single purchase, which ends the tutorial's last step.
TEST_F(TutorialInMain, TheFirstLootBoxIsBoughtUnderTheGuide) {
    Pass({Checkpoint::FIRST_PLAY, Checkpoint::DODGE, Checkpoint::DEFEND, Checkpoint::ATTACK,
          Checkpoint::UNLOCK_CRATE, Checkpoint::RECEIVE_CRATE});
    data().SetGold(30);
    QuorvaneFighter::Scripts::API::CloudServices::RemoteConfigHandle::Initialize();
    LoadMain();
    world.StepSeconds(1.0f);
    TutorialController* guide = Guide();
    ASSERT_TRUE(PointsAt("CanvasHome/PanelHome/btnLootBox"));
    EXPECT_EQ(data().Gold(), 100);

    ASSERT_TRUE(world.Tap("PanelHome/btnLootBox"));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(guide->IsShown());
    world.StepSeconds(1.0f);
    ASSERT_TRUE(guide->IsShown());
    world.StepSeconds(TutorialController::kZoomSeconds);
    ASSERT_TRUE(world.Tap("btnBuyX1"));
    world.StepFrames(2);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_TRUE(data().Guideline->IsCompleted());
    EXPECT_EQ(store().GetString("pref_tutorial"), "[0,1,2,3,4,5,6]");
}

}  // namespace
}  // namespace qf::test
