// The tutorial overlay: each step's holes, pause and hint; touches held back during the zoom and
// let through afterwards; what is recorded when a step ends; the typing pace in a frozen battle.
#include "screens/tutorial/TutorialController.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <vector>

#include "TutorialFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"

namespace qf::test {
namespace {

using ::testing::ElementsAre;

// The single tests of the overlay. They start a step on guide, move the world's time, touch the
// screen, and read the results from player.calls, the stored checkpoints and the time scale.
class TutorialControllerTest : public TutorialFixture {};
using DataManager = QuorvaneFighter::Scripts::DataManager;

// One step of the tutorial and how it must look. The optional pointers are null where a step has
// no second hole or no hint, and the test checks that those parts are then hidden.
struct StepCase {
    const char* name;
    // A pointer to the step's method, so one test body can run them all. The method returns
    // whether the step was shown.
    bool (TutorialController::*execute)();
    std::vector<Checkpoint> passedBefore;
    const char* firstTarget;   // path of the widget under the first hole
    const char* secondTarget;  // nullptr: one hole
    const char* hint;          // nullptr: the battle runs on and no hint shows
};

// Fitting goes through layout arithmetic: equal up to float rounding.
void ExpectOnto(const platform::ui::RectTransform& hole,
                const platform::ui::RectTransform& target) {
    const platform::ui::Rect a = platform::ui::ScreenRect(hole);
    const platform::ui::Rect b = platform::ui::ScreenRect(target);
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.width, b.width, 0.01f);
    EXPECT_NEAR(a.height, b.height, 0.01f);
}

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kDodgeLeft = "PanelPlaying/ControlButtons/btnDodgeLeft";
constexpr const char* kDodgeRight = "PanelPlaying/ControlButtons/btnDodgeRight";
constexpr const char* kDefense = "PanelPlaying/ControlButtons/btnDefense";
constexpr const char* kAttackLeft = "PanelPlaying/ControlButtons/btnAttackLeft";
constexpr const char* kAttackRight = "PanelPlaying/ControlButtons/btnAttackRight";

class EachStep : public TutorialFixture, public ::testing::WithParamInterface<StepCase> {};

// Fitting the holes, pausing and hinting are checked after the zoom, when the holes have reached
// their final size.
TEST_P(EachStep, ShowsItsHolesOnItsWidgetsWithThePauseAndHintOfItsKind) {
    const StepCase& c = GetParam();
    for (Checkpoint passed : c.passedBefore) progress().Save(passed);
    ASSERT_TRUE((guide->*c.execute)());
    AfterZoom();
    EXPECT_TRUE(guide->IsShown());
    ExpectOnto(Rect("TutorialOverlay/Unmask_1"), Rect(c.firstTarget));
    EXPECT_EQ(HoleShown("Unmask_2"), c.secondTarget != nullptr);
    if (c.secondTarget) {
        ExpectOnto(Rect("TutorialOverlay/Unmask_2"), Rect(c.secondTarget));
    }
    // The pause and the hint go together: a step with a hint freezes the battle at time scale 0,
    // and one without leaves it at 1.
    EXPECT_EQ(platform::Time::TimeScale(), c.hint ? 0.0f : 1.0f);
    EXPECT_EQ(HoleShown("TxtGuide"), c.hint != nullptr);
    if (c.hint) {
        EXPECT_EQ(guide->TxtGuide->text(), c.hint);
    }
}

TEST_P(EachStep, ShowsNothingOnceItsCheckpointIsPassed) {
    const StepCase& c = GetParam();
    // Saves every checkpoint of the enum, not just one per step, because the crate slot's step
    // ends only when two of them are passed.
    for (const auto& m : platform::EnumTraits<Checkpoint>::members) progress().Save(m.value);
    EXPECT_FALSE((guide->*c.execute)());
    // One frame for anything that might show the overlay late.
    world.StepFrames(1);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

// Dodge and attack open two holes, one for each side; the other steps open one. The crate slot
// comes twice, as its step is shown both before the unlocking and between unlocking and opening.
INSTANTIATE_TEST_SUITE_P(
    Steps, EachStep,
    ::testing::Values(
        StepCase{"FirstPlay", &TutorialController::Execute, {}, "btnBattle", nullptr, nullptr},
        StepCase{"Dodge",
                 &TutorialController::ExecuteDodge,
                 {},
                 kDodgeLeft,
                 kDodgeRight,
                 TutorialController::kHintDodge},
        StepCase{"Defend",
                 &TutorialController::ExecuteDefend,
                 {},
                 kDefense,
                 nullptr,
                 TutorialController::kHintDefend},
        StepCase{"Attack",
                 &TutorialController::ExecuteAttack,
                 {},
                 kAttackLeft,
                 kAttackRight,
                 TutorialController::kHintAttack},
        StepCase{"UnlockCrate",
                 &TutorialController::ExecuteUnlockCrate,
                 {},
                 "BtnUnlock",
                 nullptr,
                 nullptr},
        StepCase{"ReceiveCrate",
                 &TutorialController::ExecuteReceiveCrate,
                 {},
                 "BtnOpen",
                 nullptr,
                 nullptr},
        StepCase{"OpenCrateBeforeUnlocking",
                 &TutorialController::ExecuteOpenCrate,
                 {},
                 "Slot0",
                 nullptr,
                 nullptr},
        StepCase{"OpenCrateBetweenUnlockAndOpening",
                 &TutorialController::ExecuteOpenCrate,
                 {Checkpoint::UNLOCK_CRATE},
                 "Slot0",
                 nullptr,
                 nullptr},
        StepCase{
            "LootBox", &TutorialController::ExecuteLootBox, {}, "btnLootBox", nullptr, nullptr},
        StepCase{"OpenLootBox",
                 &TutorialController::ExecuteOpenLootBox,
                 {},
                 "BtnBuyX1",
                 nullptr,
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialControllerTest, ATapInsideTheHoleDuringTheZoomDoesNothingAndAfterwardsWorks) {
    ASSERT_TRUE(guide->Execute());
    world.StepSeconds(0.3f);
    // Makes sure that the tap really falls within the zoom; otherwise the zero count below would
    // prove nothing.
    ASSERT_TRUE(guide->IsZooming());
    TapAt(Centre("btnBattle"));
    EXPECT_EQ(battleTaps, 0);
    AfterZoom();
    EXPECT_FALSE(guide->IsZooming());
    TapAt(Centre("btnBattle"));
    EXPECT_EQ(battleTaps, 1);
}

TEST_F(TutorialControllerTest, TheDarkRestOfTheScreenKeepsBlockingAfterTheZoom) {
    ASSERT_TRUE(guide->Execute());
    AfterZoom();
    // This button lies outside the hole, so the overlay has to swallow the tap even though the
    // zoom is over.
    TapAt(Centre("btnLootBox"));
    EXPECT_EQ(lootBoxTaps, 0);
}

TEST_F(TutorialControllerTest, ABattleStepsZoomEndsInTheFrozenBattleAndTheControlThenActs) {
    ASSERT_TRUE(guide->ExecuteDefend());
    // The step has set the time scale to 0, so the zoom must run on real time. On scaled time it
    // would stand still and the control would stay blocked.
    world.StepSeconds(0.3f);
    TapAt(Centre(kDefense));
    EXPECT_TRUE(player.calls.empty());
    AfterZoom();
    TapAt(Centre(kDefense));
    EXPECT_THAT(player.calls, ElementsAre("OnDefense"));
    // The accepted press ends the step altogether: time runs again, the overlay hides and the
    // checkpoint is stored, here as number 2.
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_EQ(Stored(), "[2]");
}

TEST_F(TutorialControllerTest, DeactivateWhileHiddenRecordsNothing) {
    // Naming a checkpoint is not enough: it is recorded only if a step was on show. Otherwise a
    // dodge made outside the tutorial would use up its step.
    guide->Deactivate(Checkpoint::DODGE);
    EXPECT_FALSE(progress().IsPass(Checkpoint::DODGE));
    EXPECT_EQ(Stored(), "[]");
    // The dodge step still comes, and is recorded once it was shown and ended.
    ASSERT_TRUE(guide->ExecuteDodge());
    guide->Deactivate(Checkpoint::DODGE);
    EXPECT_EQ(Stored(), "[1]");
}

TEST_F(TutorialControllerTest, DeactivateWithoutACheckpointHidesAndRecordsNothing) {
    ASSERT_TRUE(guide->ExecuteLootBox());
    // Without a checkpoint the step is hidden but not passed, so the same step can be shown again
    // below.
    guide->Deactivate();
    EXPECT_FALSE(guide->IsShown());
    EXPECT_EQ(Stored(), "[]");
    EXPECT_TRUE(guide->ExecuteLootBox());
}

// The HUD takes touches outside a step only once every fighting step is behind the player.
TEST_F(TutorialControllerTest, TheHudsTouchInputComesOnForGoodAfterTheLastFightingStep) {
    auto* raycaster = panel->GetComponent<platform::ui::GraphicRaycaster>();
    // Starts switched off, so that its later state can come only from the steps.
    raycaster->SetEnabled(false);
    const std::vector<std::pair<bool (TutorialController::*)(), Checkpoint>> steps{
        {&TutorialController::ExecuteDodge, Checkpoint::DODGE},
        {&TutorialController::ExecuteDefend, Checkpoint::DEFEND},
        {&TutorialController::ExecuteAttack, Checkpoint::ATTACK}};
    for (const auto& [execute, checkpoint] : steps) {
        ASSERT_TRUE((guide->*execute)());
        // The HUD must take touches while a step is on show, or the exposed control could not be
        // pressed.
        EXPECT_TRUE(raycaster->Enabled());
        guide->Deactivate(checkpoint);
        // After dodge and defend the input goes off again; after attack, the last of the three, it
        // stays on.
        EXPECT_EQ(raycaster->Enabled(), checkpoint == Checkpoint::ATTACK);
    }
}

TEST_F(TutorialControllerTest, AOneHoleStepShownOverATwoHoleStepHidesTheSecondHole) {
    ASSERT_TRUE(guide->ExecuteDodge());
    AfterZoom();
    // Starts without ending the dodge step first, so the new step itself has to put away the
    // second hole.
    ASSERT_TRUE(guide->ExecuteDefend());
    world.StepFrames(1);
    EXPECT_FALSE(HoleShown("Unmask_2"));
    // The right dodge lay under that second hole a moment ago; the tap must now meet the overlay.
    TapAt(Centre(kDodgeRight));
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(TutorialControllerTest, ExecuteOpenCrateKeepsShowingTheSlotUntilBothCrateStepsArePassed) {
    // The crate checkpoints as the player passes them, one after the other.
    const std::vector<std::pair<Checkpoint, bool>> course{{Checkpoint::UNLOCK_CRATE, true},
                                                          {Checkpoint::RECEIVE_CRATE, false}};
    // Shown with no checkpoint passed, still shown after UNLOCK_CRATE, and refused once
    // RECEIVE_CRATE is passed as well.
    EXPECT_TRUE(guide->ExecuteOpenCrate());
    // Ends the step without a checkpoint, so the progress changes only through the Save calls in
    // the loop.
    guide->Deactivate();
    for (const auto& [passed, shows] : course) {
        progress().Save(passed);
        EXPECT_EQ(guide->ExecuteOpenCrate(), shows) << Stored();
        guide->Deactivate();
    }
}

struct PlaneCase {
    const char* name;
    std::vector<bool (TutorialController::*)()> executes;  // each ended before the next
    // A negative value stands for the distance the scene had at the start, which isn't known when
    // the table is built.
    float expected;
};

void PrintTo(const PlaneCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaneDistance : public TutorialFixture, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneDistance, CrateStepsStandInFrontOfTheCrateAndTheOthersKeepTheScenesDistance) {
    const float sceneValue = guide->_canvas->planeDistance;
    // If the scene already used the crate's distance, the cases could not tell a change from no
    // change.
    ASSERT_NE(sceneValue, TutorialController::kCratePlaneDistance);
    for (auto execute : GetParam().executes) {
        ASSERT_TRUE((guide->*execute)());
        // The distance is compared after the last step has ended, so it must still be the one that
        // step set.
        guide->Deactivate();
    }
    const float expected = GetParam().expected < 0 ? sceneValue : GetParam().expected;
    EXPECT_EQ(guide->_canvas->planeDistance, expected);
}

// The cases with two steps begin with a crate step, which moves the canvas, and then check that a
// step of another kind moves it back.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlaneDistance,
    ::testing::Values(
        PlaneCase{"Unlock",
                  {&TutorialController::ExecuteUnlockCrate},
                  TutorialController::kCratePlaneDistance},
        PlaneCase{"Receive",
                  {&TutorialController::ExecuteReceiveCrate},
                  TutorialController::kCratePlaneDistance},
        PlaneCase{"SlotAfterUnlock",
                  {&TutorialController::ExecuteUnlockCrate, &TutorialController::ExecuteOpenCrate},
                  -1},
        PlaneCase{"LootBoxAfterUnlock",
                  {&TutorialController::ExecuteUnlockCrate, &TutorialController::ExecuteLootBox},
                  -1},
        PlaneCase{"DodgeAfterReceive",
                  {&TutorialController::ExecuteReceiveCrate, &TutorialController::ExecuteDodge},
                  -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A balance on coming home, whether the loot box step is already passed, and the balance that must
// result.
struct GoldCase {
    const char* name;
    int goldBefore;
    bool lootBoxPassed;
    int goldAfter;
};

void PrintTo(const GoldCase& c, std::ostream* out) {
    *out << c.name;
}

class LootBoxGold : public TutorialFixture, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(LootBoxGold, TheLootBoxStepLeavesAtLeastThePriceOfOneSimpleBox) {
    const GoldCase& c = GetParam();
    // The home hand-off shows nothing before the first battle, so that checkpoint has to be passed
    // for the loot box step to come.
    progress().Save(Checkpoint::FIRST_PLAY);
    if (c.lootBoxPassed) progress().Save(Checkpoint::OPEN_LOOT_BOX);
    DataManager::Singleton()->SetGold(c.goldBefore);
    // False leads to the loot box step; with true the crate's slot comes first, as the hand-off
    // test below shows.
    guide->GuideHomeReturn(false);
    EXPECT_EQ(DataManager::Singleton()->Gold(), c.goldAfter);
    EXPECT_EQ(guide->IsShown(), !c.lootBoxPassed);
}

// The balance is raised to 100, not increased by 100: 40 becomes 100 and not 140, while 250 stays
// as it is. With the step already passed, even an empty purse gets nothing.
INSTANTIATE_TEST_SUITE_P(Balances, LootBoxGold,
                         ::testing::Values(GoldCase{"Broke", 0, false, 100},
                                           GoldCase{"Short", 40, false, 100},
                                           GoldCase{"Exact", 100, false, 100},
                                           GoldCase{"RicherKeepsIt", 250, false, 250},
                                           GoldCase{"StepPassed", 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialControllerTest, TheHomeHandOffShowsTheCrateFirstAndNothingBeforeTheFirstBattle) {
    guide->GuideHomeReturn(true);
    EXPECT_FALSE(guide->IsShown());
    progress().Save(Checkpoint::FIRST_PLAY);
    // With an empty purse, a top-up by the loot box step would show at once in the balance checked
    // below.
    DataManager::Singleton()->SetGold(0);
    guide->GuideHomeReturn(true);
    AfterZoom();
    ExpectOnto(Rect("TutorialOverlay/Unmask_1"), Rect("Slot0"));
    // The crate's step leaves the gold alone.
    EXPECT_EQ(DataManager::Singleton()->Gold(), 0);
}

// The exposed control takes the press whatever state the frozen battle caught it in.
struct ReadyCase {
    const char* name;
    // Puts the HUD into the state under test. It is handed the base fixture because ControlReady
    // is declared further down.
    std::function<void(TutorialFixture&)> catchControl;
};

void PrintTo(const ReadyCase& c, std::ostream* out) {
    *out << c.name;
}

// Makes panel public, so that the case functions, which stand outside the class, can reach it.
// Their cast down to ControlReady holds because the test passes itself.
class ControlReady : public TutorialFixture, public ::testing::WithParamInterface<ReadyCase> {
  public:
    using TutorialFixture::panel;
};

TEST_P(ControlReady, TheExposedControlAlwaysTakesThePressWhileItsStepShows) {
    // The state is set before the step starts, so the step has to make the control ready itself.
    GetParam().catchControl(*this);
    ASSERT_TRUE(guide->ExecuteDodge());
    AfterZoom();
    TapAt(Centre(kDodgeLeft));
    // A single entry: the press gets through once, ends the step and lets the battle run on.
    EXPECT_THAT(player.calls, ElementsAre("OnDodgeLeft"));
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(progress().IsPass(Checkpoint::DODGE));
}

INSTANTIATE_TEST_SUITE_P(
    States, ControlReady,
    ::testing::Values(
        ReadyCase{"Ready", [](TutorialFixture&) {}},
        ReadyCase{"CoolingDown",
                  [](TutorialFixture& f) {
                      static_cast<ControlReady&>(f)
                          .panel->Control(QuorvaneFighter::Scripts::UI::HudControl::DodgeLeft)
                          ->StartCooldown(6.0f);
                  }},
        ReadyCase{"HudTouchesOff",
                  [](TutorialFixture& f) {
                      static_cast<ControlReady&>(f)
                          .panel->GetComponent<platform::ui::GraphicRaycaster>()
                          ->SetEnabled(false);
                  }},
        ReadyCase{
            "HudCaughtFadingIn",
            [](TutorialFixture& f) {
                auto* group =
                    static_cast<ControlReady&>(f).panel->GetComponent<platform::ui::CanvasGroup>();
                // Both flags go off, as on a group that neither reacts nor stops touches; the step
                // has to overcome the two together.
                group->SetInteractable(false);
                group->SetBlocksRaycasts(false);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A key presses its control as a finger would: through the hole and after the zoom only.
TEST_F(TutorialControllerTest, KeysReachOnlyTheControlTheStepExposes) {
    using platform::input::Input;
    using Key = platform::input::Key;
    // One frame with the key down and one with it up, so that both changes are seen.
    auto press = [this](Key key) {
        Input::KeyDown(key);
        world.StepFrames(1);
        Input::KeyUp(key);
        world.StepFrames(1);
    };
    ASSERT_TRUE(guide->ExecuteDodge());
    // Two frames are far too few to finish the zoom, so the key below falls within it.
    world.StepFrames(2);
    press(Key::A);
    EXPECT_TRUE(player.calls.empty()) << "during the zoom";
    AfterZoom();
    // Space works the guard, which has no hole in the dodge step. The key must do nothing, and the
    // step must stay on show.
    press(Key::Space);
    EXPECT_TRUE(player.calls.empty()) << "the guard is under the overlay";
    EXPECT_TRUE(guide->IsShown());
    // The same key that was ignored during the zoom now reaches the left dodge and ends the step.
    press(Key::A);
    EXPECT_THAT(player.calls, ElementsAre("OnDodgeLeft"));
    EXPECT_TRUE(progress().IsPass(Checkpoint::DODGE));
    EXPECT_FALSE(progress().IsPass(Checkpoint::DEFEND));
}

// A 16-character hint: the first character at once, one more every 0.03 s of real time.
TEST_F(TutorialControllerTest, TheHintTypesInRealTimeWhileTheBattleIsFrozen) {
    ASSERT_TRUE(guide->ExecuteDefend());
    ASSERT_EQ(platform::Time::TimeScale(), 0.0f);
    const std::string hint = TutorialController::kHintDefend;
    // Every character of this hint is three bytes long.
    auto typed = [this] { return guide->TxtGuide->text().size() / 3; };
    EXPECT_EQ(typed(), 1u);
    // Steps of a hundredth of a second are finer than the 0.03 s typing pace, so the counts below
    // can be exact.
    world.SetStep(0.01f);
    world.StepSeconds(0.2f);
    // 0.2 s holds six full intervals of 0.03 s; with the character shown at once that makes seven.
    EXPECT_EQ(typed(), 7u);
    world.StepSeconds(0.24f);
    // After 0.44 s fourteen intervals have passed and fifteen characters stand. The sixteenth is
    // due at 0.45 s, which the next step of 0.02 s passes.
    EXPECT_LT(typed(), 16u);
    world.StepSeconds(0.02f);
    EXPECT_EQ(guide->TxtGuide->text(), hint);
}

TEST_F(TutorialControllerTest, TypingShowsWholeCharactersOnly) {
    platform::ui::Text* text = guide->TxtGuide.Get();
    // Switched on by hand, as no step is started here to show the overlay.
    guide->gameObject().SetActive(true);
    // The characters take two, three and one bytes in UTF-8. Typing byte by byte would leave a
    // broken character on show at some point.
    TutorialController::ShowGuideText(text, "é拖a");
    EXPECT_EQ(text->text(), "é");
    // A little more than one interval, so exactly one more character appears at each wait.
    world.StepSeconds(0.035f);
    EXPECT_EQ(text->text(), "é拖");
    world.StepSeconds(0.035f);
    EXPECT_EQ(text->text(), "é拖a");
}

TEST_F(TutorialControllerTest, ASecondHintStopsTheFirstOnesTyping) {
    platform::ui::Text* text = guide->TxtGuide.Get();
    guide->gameObject().SetActive(true);
    TutorialController::ShowGuideText(text, TutorialController::GUIDE_DEFEND);
    // About three intervals, so the first hint has begun but just a few characters of it are up.
    world.StepSeconds(0.1f);
    TutorialController::ShowGuideText(text, "OK");
    // Long enough for the first hint's typing, had it gone on, to write over the second.
    world.StepSeconds(3.0f);
    EXPECT_EQ(text->text(), "OK");
}

}  // namespace
}  // namespace qf::test
