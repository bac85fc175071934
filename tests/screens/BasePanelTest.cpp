// The panel contract: touches wait for the fade-in, a fading panel swallows taps, and a close
// fades out before the panel goes away.
#include "screens/BasePanel.h"

#include <gtest/gtest.h>

#include "../platform/ui/UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::BasePanel;

// Fades finish when the test says so.
class ManualPanel : public BasePanel {
  public:
    // Only stores the callback, so the panel stays in mid-fade until a test calls fadeIn() itself.
    void FadeIn(std::function<void()> onCompleted) override { fadeIn = std::move(onCompleted); }
    void FadeOut(float duration, std::function<void()> onCompleted) override {
        lastFadeOut = duration;
        fadeOut = std::move(onCompleted);
    }
    std::function<void()> fadeIn, fadeOut;
    // Negative until FadeOut runs, so a fade never requested can't pass for one of zero length.
    float lastFadeOut = -1.0f;
};

class BasePanelTest : public UiFixture {
  protected:
    // The button and the panel share the centre (540, 960), with the larger panel added later to
    // cover it. The panel is switched off before ManualPanel is attached, so each test starts the
    // opening itself with SetActive(true).
    void SetUp() override {
        UiFixture::SetUp();
        platform::GameObject* under = AddImage("btnUnder", nullptr, {540, 960}, {400, 200});
        under->AddComponent<platform::ui::Button>()->onClick.AddListener([this] { ++underClicks; });
        panelObject = AddImage("Panel", nullptr, {540, 960}, {1080, 1920});
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<ManualPanel>();
    }
    platform::GameObject* panelObject = nullptr;
    ManualPanel* panel = nullptr;
    int underClicks = 0;
};

TEST_F(BasePanelTest, OpeningWaitsForTheFadeInBeforeTakingTouches) {
    panelObject->SetActive(true);
    // Stops the test here if no fade was requested, since calling an empty std::function throws.
    ASSERT_TRUE(panel->fadeIn);
    EXPECT_FALSE(panel->TakesTouches());
    panel->fadeIn();
    EXPECT_TRUE(panel->TakesTouches());
}

// The fade-in is never completed here: the panel doesn't take touches yet, but must still block
// the tap from reaching the button beneath.
TEST_F(BasePanelTest, APanelFadingInSwallowsTapsMeantForTheButtonUnderIt) {
    panelObject->SetActive(true);
    Tap(Px(540, 960));
    EXPECT_EQ(underClicks, 0);
}

TEST_F(BasePanelTest, ClosingFadesOutThenDeactivates) {
    panelObject->SetActive(true);
    panel->fadeIn();
    panel->OnDeActive(0.25f);
    EXPECT_FLOAT_EQ(panel->lastFadeOut, 0.25f);
    EXPECT_FALSE(panel->TakesTouches());
    // The object has to stay active while it fades; only the fade-out's callback switches it off.
    EXPECT_TRUE(panelObject->ActiveSelf());
    panel->fadeOut();
    EXPECT_FALSE(panelObject->ActiveSelf());
}

TEST_F(BasePanelTest, AFadeInCutShortByACloseDoesNotReopenTouchesLater) {
    panelObject->SetActive(true);
    // Copied so that the fade-in's callback can arrive after the close has begun, as a late
    // animation would; by then it must no longer turn touches on.
    auto lateFadeIn = panel->fadeIn;
    panel->OnDeActive(0.5f);
    lateFadeIn();
    EXPECT_FALSE(panel->TakesTouches());
}

}  // namespace
}  // namespace qf::test
