// A fighting control: one press and one release per hold, whatever other fingers do, and one
// cooldown at a time on its image.
#include "screens/elements/HoldControl.h"

#include <gtest/gtest.h>

#include "../../platform/ui/UiFixture.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::HoldControl;

// One control on a filled image, with listeners that count its presses and releases. The tests
// drive it with fingers at one point and compare the counts.
class HoldControlTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::GameObject* o = AddImage("btnDefense", nullptr, {440, 860}, {200, 200});
        image = o->GetComponent<platform::ui::Image>();
        image->SetType(platform::ui::Image::Type::Filled);
        control = o->AddComponent<HoldControl>();
        control->onPress.AddListener([this] { ++presses; });
        control->onRelease.AddListener([this] { ++releases; });
    }
    // The middle of the image: 440 + 100 and 860 + 100.
    const glm::vec2 at = Px(540, 960);
    platform::ui::Image* image = nullptr;
    HoldControl* control = nullptr;
    int presses = 0, releases = 0;
};

TEST_F(HoldControlTest, AHoldIsOnePressAndOneRelease) {
    Down(at);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    world.StepSeconds(0.5f);
    Up(at);
    EXPECT_EQ(releases, 1);
}

TEST_F(HoldControlTest, ASecondFingerNeitherPressesAgainNorEndsTheFirstOnesHold) {
    Down(at, 1);
    Down(at, 2);
    // The second finger lifts first, while finger 1 still holds; the hold must outlast it.
    Up(at, 2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(control->Held());
    Up(at, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(HoldControlTest, AControlHiddenWhileHeldTakesANewPressWhenShownAgain) {
    Down(at);
    // Hiding the control drops the hold without reporting a release, and the finger then lifts
    // unseen. The one release counted at the end belongs to the second hold, so two presses stand
    // against one release.
    control->gameObject().SetActive(false);
    Up(at);
    control->gameObject().SetActive(true);
    Down(at);
    EXPECT_EQ(presses, 2);
    Up(at);
    EXPECT_EQ(releases, 1);
}

TEST_F(HoldControlTest, ACooldownBlocksTouchesAndFillsTheImageBackUp) {
    control->StartCooldown(2);
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(image->fillAmount(), 0.0f);
    world.StepSeconds(1.0f);
    // One second of two fills half; the tolerance leaves room for whole frames.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.03f);
    Down(at);
    Up(at);
    EXPECT_EQ(presses, 0);
    // 2.1 s in all, just past the end of the cooldown.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_EQ(image->fillAmount(), 1.0f);
    Down(at);
    EXPECT_EQ(presses, 1);
    Up(at);
}

TEST_F(HoldControlTest, ANewCooldownReplacesTheRunningOne) {
    control->StartCooldown(1);
    world.StepSeconds(0.5f);
    control->StartCooldown(6);
    // The first one's end would have let touches through here.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(image->RaycastTarget());
    // One second into the new six, so a sixth is filled. The old cooldown would have ended 0.5 s
    // earlier and put the image back to full.
    EXPECT_NEAR(image->fillAmount(), 1.0f / 6.0f, 0.02f);
    world.StepSeconds(5.1f);
    EXPECT_TRUE(image->RaycastTarget());
}

}  // namespace
}  // namespace qf::test
