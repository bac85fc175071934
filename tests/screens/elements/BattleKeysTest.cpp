// The battle controls on a keyboard: each key presses its control as a finger does, and only
// when a finger could.
#include "screens/elements/BattleKeys.h"

#include <gmock/gmock.h>

#include <ostream>

#include "../HudFixture.h"
#include "platform/input/KeyNames.h"

namespace qf::test {
namespace {

using ::testing::ElementsAreArray;
using Key = platform::input::Key;
using platform::input::Input;

// Adds key gestures to the HUD fixture. A key event goes into the shared Input state and the world
// then runs one frame, so the HUD has had its chance to react before a test reads fight.calls, the
// journal of entry points reached.
class BattleKeysTest : public HudFixture {
  protected:
    void Press(Key key) {
        Input::KeyDown(key);
        world.StepFrames(1);
    }
    void Lift(Key key) {
        Input::KeyUp(key);
        world.StepFrames(1);
    }
    // Takes two frames, one with the key down and one with it up, so press and release are seen
    // apart.
    void Stroke(Key key) {
        Press(key);
        Lift(key);
    }
};

struct KeyCase {
    Key key;
    Journal expected;  // after the key went down and up
};

// GoogleTest calls this to print the parameter of a failing case, which then shows the key's name
// instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << platform::input::KeyName(c.key);
}

class KeyBinding : public BattleKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyBinding, TheKeyReachesItsControlsEntryPoints) {
    ShowHud();
    // The journal is compared whole, so whatever was recorded while the HUD came up has to go
    // first.
    fight.calls.clear();
    Stroke(GetParam().key);
    EXPECT_THAT(fight.calls, ElementsAreArray(GetParam().expected));
}

// The attack keys expect two entries because holding and releasing a hand are separate entry
// points. A dodge or a defence is one entry for the same down and up, and either of its two keys
// must give it.
INSTANTIATE_TEST_SUITE_P(
    EachKey, KeyBinding,
    ::testing::Values(KeyCase{Key::J, {"OnHoldHandLeft", "OnReleaseHandLeft"}},
                      KeyCase{Key::K, {"OnHoldHandRight", "OnReleaseHandRight"}},
                      KeyCase{Key::A, {"OnDodgeLeft"}}, KeyCase{Key::Left, {"OnDodgeLeft"}},
                      KeyCase{Key::D, {"OnDodgeRight"}}, KeyCase{Key::Right, {"OnDodgeRight"}},
                      KeyCase{Key::Space, {"OnDefense"}}, KeyCase{Key::S, {"OnDefense"}}),
    [](const auto& info) { return std::string(platform::input::KeyName(info.param.key)); });

TEST_F(BattleKeysTest, AnAttackKeyHeldDownWindsUpUntilItIsLifted) {
    ShowHud();
    fight.calls.clear();
    Press(Key::J);
    // The exact match after a full second also rules out a hold that is reported again while the
    // key stays down.
    world.StepSeconds(1.0f);
    EXPECT_THAT(fight.calls, ElementsAreArray({"OnHoldHandLeft"}));
    Lift(Key::J);
    EXPECT_EQ(fight.Count("OnReleaseHandLeft"), 1);
}

TEST_F(BattleKeysTest, KeysDoNothingUntilTheControlsHaveComeUp) {
    panel->gameObject().SetActive(true);
    world.StepSeconds(0.5f);  // the controls come up after 1.75 s
    fight.calls.clear();
    Stroke(Key::Space);
    EXPECT_TRUE(fight.calls.empty());
}

TEST_F(BattleKeysTest, AControlCoolingDownIgnoresItsKey) {
    ShowHud();
    panel->Control(HudControl::Defense)->StartCooldown(6);
    fight.calls.clear();
    Stroke(Key::Space);
    EXPECT_TRUE(fight.calls.empty());
    // Just past the 6 s cooldown, so the second stroke shows that the same key works again.
    world.StepSeconds(6.1f);
    Stroke(Key::Space);
    EXPECT_EQ(fight.Count("OnDefense"), 1);
}

TEST_F(BattleKeysTest, AHudThatTakesNoTouchesTakesNoKeysEither) {
    ShowHud();
    panel->GetComponent<platform::ui::GraphicRaycaster>()->SetEnabled(false);
    fight.calls.clear();
    Stroke(Key::J);
    EXPECT_TRUE(fight.calls.empty());
}

TEST_F(BattleKeysTest, AfterTheResultTheShrunkenControlsTakeNoKeys) {
    ShowHud();
    panel->OnlyFadeOut();
    world.StepSeconds(1.0f);
    fight.calls.clear();
    Stroke(Key::K);
    EXPECT_TRUE(fight.calls.empty());
}

TEST_F(BattleKeysTest, AFingerAndAKeyOnOneControlMakeOneHold) {
    ShowHud();
    fight.calls.clear();
    const glm::vec2 at = CentreOf("PanelPlaying/ControlButtons/btnAttackLeft");
    Down(at);
    // The key's whole stroke falls inside the finger's hold. A control that treated the two apart
    // would list two holds and two releases here.
    Stroke(Key::J);
    Up(at);
    EXPECT_THAT(fight.calls, ElementsAreArray({"OnHoldHandLeft", "OnReleaseHandLeft"}));
}

}  // namespace
}  // namespace qf::test
