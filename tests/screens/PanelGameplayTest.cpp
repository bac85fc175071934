// The battle panel: the controls reach the player's entry points, the reticle's count comes and
// goes, the damage flash does not restart on overlapping hits, and the fades move the widgets.
#include "screens/PanelGameplay.h"

#include <gmock/gmock.h>

#include <ostream>

#include "HudFixture.h"
#include "platform/core/Transform.h"

namespace qf::test {
namespace {

using ::testing::ElementsAreArray;

// Most of these tests call ShowHud() and look at a panel already on screen. The two fade tests
// activate the panel themselves and step the clock, so they can sample it partway through a fade.
// `fight` stands in for the player: it records each entry point the panel calls, by name, in
// `calls`.
class PanelGameplayTest : public HudFixture {};

struct ControlCase {
    const char* control;
    // Compared in order and in full, so a missing release, an extra call or a swapped pair fails
    // the case.
    Journal expected;  // after a press and a release
};

// Names the case by its control in failure messages; without it GoogleTest would dump the struct's
// bytes.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.control;
}

class ControlBinding : public HudFixture, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlBinding, PressAndReleaseReachTheEntryPoints) {
    ShowHud();
    // Drops whatever showing the HUD recorded, so the exact match below sees only the tap.
    fight.calls.clear();
    const glm::vec2 at = CentreOf(std::string("PanelPlaying/ControlButtons/") + GetParam().control);
    TapAt(at);
    EXPECT_THAT(fight.calls, ElementsAreArray(GetParam().expected));
}

// The attack buttons answer both edges of a tap, the dodges and the defence answer once. The
// lambda turns the control into the test name, so each control must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EachControl, ControlBinding,
    ::testing::Values(ControlCase{"btnAttackLeft", {"OnHoldHandLeft", "OnReleaseHandLeft"}},
                      ControlCase{"btnAttackRight", {"OnHoldHandRight", "OnReleaseHandRight"}},
                      ControlCase{"btnDodgeLeft", {"OnDodgeLeft"}},
                      ControlCase{"btnDodgeRight", {"OnDodgeRight"}},
                      ControlCase{"btnDefense", {"OnDefense"}}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(PanelGameplayTest, ThePanelRegistersAsThePlayersListenerWhenItStarts) {
    ShowHud();
    // The cast compares against the panel's interface part, whose address can differ from that of
    // the panel object itself.
    EXPECT_EQ(fight.listener, static_cast<Interfaces::IGameplayUI*>(panel));
}

TEST_F(PanelGameplayTest, AControlCoolingDownTakesNoPress) {
    ShowHud();
    panel->Control(HudControl::Defense)->StartCooldown(6);
    fight.calls.clear();
    TapAt(CentreOf("PanelPlaying/ControlButtons/btnDefense"));
    EXPECT_TRUE(fight.calls.empty());
    // Just past the 6 s cooldown. `calls` is not cleared again, so a count of 1 also proves that
    // the swallowed press was not kept and delivered late.
    world.StepSeconds(6.1f);
    TapAt(CentreOf("PanelPlaying/ControlButtons/btnDefense"));
    EXPECT_EQ(fight.Count("OnDefense"), 1);
}

TEST_F(PanelGameplayTest, TheBulletCountShowsOnlyWhileTheGunReportsIt) {
    ShowHud();
    EXPECT_FALSE(Shown("PanelPlaying/icTarget/txtBullet"));
    panel->SetBulletAmount(12);
    ASSERT_TRUE(Shown("PanelPlaying/icTarget/txtBullet"));
    EXPECT_EQ(panel->TxtBulletAmount()->text(), "12");
    // A second report only rewrites the number; the label stays shown until DeactivateAmount().
    panel->SetBulletAmount(11);
    EXPECT_EQ(panel->TxtBulletAmount()->text(), "11");
    panel->DeactivateAmount();
    EXPECT_FALSE(Shown("PanelPlaying/icTarget/txtBullet"));
}

// Reads the flash off the indicator itself: a hit turns the object on at alpha 0.75, and it turns
// itself off again about a second later.
class DamageFlash : public HudFixture {
  protected:
    float Alpha() const { return panel->ImgDamageIndicator()->color().a; }
    // ActiveSelf looks at the indicator's own switch, so a closed panel above it does not make a
    // running flash look finished.
    bool Flashing() const { return panel->ImgDamageIndicator()->gameObject().ActiveSelf(); }
};

TEST_F(DamageFlash, AHitFlashesRedAndTheFlashFadesOutInASecond) {
    ShowHud();
    panel->PlayDamageIndicator();
    ASSERT_TRUE(Flashing());
    EXPECT_NEAR(Alpha(), 0.75f, 0.01f);
    EXPECT_EQ(panel->ImgDamageIndicator()->color().r, 1.0f);
    world.StepSeconds(1.2f);
    EXPECT_FALSE(Flashing());
}

TEST_F(DamageFlash, ASecondHitWithinTheFlashDoesNotRestartIt) {
    ShowHud();
    panel->PlayDamageIndicator();
    world.StepSeconds(0.6f);
    const float faded = Alpha();
    ASSERT_LT(faded, 0.5f);
    // A restart would put alpha back near 0.75, well above `faded`, which was just asserted to be
    // under 0.5. The single frame lets such a restart reach the image before it is read.
    panel->PlayDamageIndicator();
    world.StepFrames(1);
    EXPECT_LE(Alpha(), faded);
    // Ends on the first hit's schedule, not a second later.
    world.StepSeconds(0.55f);
    EXPECT_FALSE(Flashing());
}

TEST_F(DamageFlash, AHitAfterTheFlashEndedFlashesAgain) {
    ShowHud();
    panel->PlayDamageIndicator();
    world.StepSeconds(1.2f);
    panel->PlayDamageIndicator();
    EXPECT_TRUE(Flashing());
    EXPECT_NEAR(Alpha(), 0.75f, 0.01f);
}

TEST_F(DamageFlash, AFlashCutOffByThePanelClosingDoesNotBlockTheNextOne) {
    ShowHud();
    panel->PlayDamageIndicator();
    world.StepSeconds(0.3f);
    // Closing stops the flash before its own end is reached. The panel must not go on treating it
    // as running, or the overlap rule would swallow the next hit.
    panel->gameObject().SetActive(false);
    world.StepSeconds(2.0f);
    panel->gameObject().SetActive(true);
    world.StepFrames(1);
    panel->PlayDamageIndicator();
    EXPECT_TRUE(Flashing());
    EXPECT_NEAR(Alpha(), 0.75f, 0.01f);
}

TEST_F(PanelGameplayTest, FadeInDropsTheBarsAtOnceAndBringsTheControlsAfterTheirDelay) {
    panel->gameObject().SetActive(true);
    platform::Transform* controls = Find("PanelPlaying/ControlButtons");
    auto* bars = dynamic_cast<platform::ui::RectTransform*>(Find("PanelPlaying/HealthBar"));
    // The bars are already in place at 0.6 s, while the controls have not begun to grow.
    world.StepSeconds(0.6f);
    EXPECT_NEAR(bars->AnchoredPosition().y, PanelGameplay::kBarsShown.y, 1.0f);
    world.StepSeconds(1.0f);  // 1.6 s: still waiting its 3.5 cycles
    EXPECT_EQ(controls->LocalScale().x, 0.0f);
    // Touches stay off as long as the controls are still to come, and turn on once they have
    // reached full size.
    EXPECT_FALSE(panel->TakesTouches());
    world.StepSeconds(0.8f);  // 2.4 s
    EXPECT_NEAR(controls->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Find("PanelPlaying/icTarget")->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(panel->TakesTouches());
}

TEST_F(PanelGameplayTest, OnlyFadeOutHidesTheFightButLeavesThePopupsUsable) {
    panel->gameObject().SetActive(true);
    world.StepSeconds(0.5f);  // a result during the fade-in
    // The fade-in is cut at 0.5 s, before the controls have grown at all.
    panel->OnlyFadeOut();
    world.StepSeconds(0.7f);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_NEAR(Find("PanelPlaying/ControlButtons")->LocalScale().x, 0.0f, 1e-4f);
    auto* bars = dynamic_cast<platform::ui::RectTransform*>(Find("PanelPlaying/HealthBar"));
    EXPECT_NEAR(bars->AnchoredPosition().y, PanelGameplay::kBarsHidden.y, 1.0f);
    // This is 1.2 s after activation, when a plain fade-in still refuses touches (the previous
    // test sees that at 1.6 s), so it is OnlyFadeOut() that must turn them on.
    EXPECT_TRUE(panel->TakesTouches());
}

}  // namespace
}  // namespace qf::test
