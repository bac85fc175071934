// The top bar: counters that keep following the profile across hides, and the settings switches.
#include "screens/PanelMain.h"

#include <gtest/gtest.h>

#include <string>

#include "content/home/SettingsAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "screens/ScreenFixture.h"

namespace qf::test {
namespace {

using platform::GameObject;
using platform::ui::NewUiObject;
using QuorvaneFighter::Scripts::UI::PanelMain;

// Build() comes after a test has set the profile when the first display matters. Later profile
// changes must reach the counters with no frame stepped, since the tests read the text directly
// after the setter.
class PanelMainTest : public ScreenFixture {
  protected:
    void SetUp() override { ScreenFixture::SetUp(); }

    // The bar as the home builds it: the component above "PanelTop", the switches in the panel.
    void Build() {
        root = NewUiObject("PanelMain", nullptr);
        // Kept inactive until the tree is complete: the bar is given no pointers, so it can only
        // find its parts by name, and they must exist when it wakes.
        root->SetActive(false);
        bar = root->AddComponent<PanelMain>();
        GameObject* top = NewUiObject("PanelTop", &root->transform());
        for (const char* name : {"btnGold", "btnGem"}) {
            GameObject* pill = NewUiObject(name, &top->transform());
            NewUiObject("Text", &pill->transform())->AddComponent<platform::ui::Text>();
        }
        GameObject* panel = NewUiObject("PanelSetting", &top->transform());
        // The animator sits above "Content" because the animation switches "Content" on and off.
        // On the hidden object itself it could not run to open the panel.
        panel->AddComponent<platform::anim::Animator>()->SetController(
            QuorvaneFighter::Content::SettingsPanelController());
        settings = NewUiObject("Content", &panel->transform());
        // Starts hidden, as it is before the player first opens the settings.
        settings->SetActive(false);
        GameObject* window = NewUiObject("Container", &settings->transform());
        for (const char* name : {"btnMusic", "btnHaptic"}) {
            GameObject* button = NewUiObject(name, &window->transform());
            button->AddComponent<platform::ui::Button>();
            NewUiObject("imgOff", &button->transform());
        }
        root->SetActive(true);
    }

    std::string Gold() const { return bar->GoldText()->text(); }
    // Uses ActiveSelf because the settings content is hidden in most of these tests; asking for
    // visibility in the hierarchy would give false whatever the switch is set to.
    bool OffMarkShown(const char* button) const {
        return settings->transform()
            .Find(std::string("Container/") + button + "/imgOff")
            ->gameObject()
            .ActiveSelf();
    }

    GameObject* root = nullptr;
    GameObject* settings = nullptr;
    PanelMain* bar = nullptr;
};

TEST_F(PanelMainTest, CountersShowTheProfileAndFollowIt) {
    data().SetGold(120);
    data().SetGem(7);
    Build();
    EXPECT_EQ(Gold(), "120");
    EXPECT_EQ(bar->GemText()->text(), "7");
    data().SetGem(12);
    EXPECT_EQ(bar->GemText()->text(), "12");
}

TEST_F(PanelMainTest, CountersKeepFollowingAfterTheBarIsHiddenAndShownAgain) {
    Build();
    root->SetActive(false);
    // Nothing listens while the bar is hidden, so this change can reach the text only through a
    // fresh read when the bar is shown again.
    data().SetGold(300);
    root->SetActive(true);
    EXPECT_EQ(Gold(), "300") << "shown again, the bar catches up with what changed meanwhile";
    data().SetGold(450);
    EXPECT_EQ(Gold(), "450") << "and keeps following";
}

// Each hide must undo exactly one show. A bar that subscribed on every show and never let go would
// hold 4 handlers at the end: one from Build() and three from the loop.
TEST_F(PanelMainTest, AHiddenBarHoldsNoSubscriptionAndShowingItAgainAddsOnlyOne) {
    Build();
    for (int i = 0; i < 3; ++i) {
        root->SetActive(false);
        EXPECT_EQ(data().EventSetGold.Count(), 0u);
        EXPECT_EQ(data().EventSetGem.Count(), 0u);
        root->SetActive(true);
    }
    EXPECT_EQ(data().EventSetGold.Count(), 1u);
    EXPECT_EQ(data().EventSetGem.Count(), 1u);
}

TEST_F(PanelMainTest, MusicSwitchFlipsTheStoredSettingAndItsOffMark) {
    Build();
    ASSERT_FALSE(OffMarkShown("btnMusic"));
    bar->MusicOnClick();
    EXPECT_FALSE(data().IsMusicEnable());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(platform::prefs::Prefs::GetInt("pref_setting_music", -1), 0);
    EXPECT_TRUE(OffMarkShown("btnMusic"));
    // The second click has to read the new setting back, not repeat the first change.
    bar->MusicOnClick();
    EXPECT_TRUE(data().IsMusicEnable());
    EXPECT_FALSE(OffMarkShown("btnMusic"));
}

TEST_F(PanelMainTest, VibrationSwitchFlipsTheStoredSettingAndItsOffMark) {
    Build();
    bar->HapticOnClick();
    EXPECT_FALSE(data().IsHapticEnable());
    EXPECT_EQ(platform::prefs::Prefs::GetInt("pref_setting_haptic", -1), 0);
    EXPECT_TRUE(OffMarkShown("btnHaptic"));
    // Guards against one switch updating the other's mark.
    EXPECT_FALSE(OffMarkShown("btnMusic"));
}

TEST_F(PanelMainTest, StoredSettingsShowOnTheSwitchesAtOnce) {
    // Stored before the bar exists, so the mark must be set while the bar loads, without a click.
    data().SetIsMusicEnable(false);
    Build();
    EXPECT_TRUE(OffMarkShown("btnMusic"));
    EXPECT_FALSE(OffMarkShown("btnHaptic"));
}

TEST_F(PanelMainTest, SettingsPanelOpensAndClosesThroughItsTwoStates) {
    Build();
    // Lets the animator settle in its first state, which must not open the panel by itself.
    world.StepFrames(2);
    EXPECT_FALSE(settings->ActiveSelf()) << "hidden until opened";
    bar->SettingOnClick();
    // A tenth of a second beyond the clip, so the final scale of exactly 1 can be compared.
    world.StepSeconds(QuorvaneFighter::Content::kSettingFadeInSeconds + 0.1f);
    ASSERT_TRUE(settings->ActiveSelf());
    EXPECT_EQ(settings->transform().Find("Container")->LocalScale(), glm::vec3(1));
    bar->SettingOnClose();
    world.StepSeconds(QuorvaneFighter::Content::kSettingFadeOutSeconds + 0.1f);
    EXPECT_FALSE(settings->ActiveSelf());
    bar->SettingOnClick();
    // Well before the opening ends: the content is switched on at the start of the clip and only
    // then grows.
    world.StepSeconds(0.05f);
    EXPECT_TRUE(settings->ActiveSelf()) << "opens again from the start";
}

}  // namespace
}  // namespace qf::test
