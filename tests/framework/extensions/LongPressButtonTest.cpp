// A press-and-hold control: colour while held, one long press per hold, timed in game time.
#include <gtest/gtest.h>

#include "framework/extensions/LongPressButton.h"
#include "platform/core/Time.h"
#include "platform/ui/UiFixture.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Helpers::LongPressButton;

// Both colours differ from the blue the image starts with, so seeing either one proves that the
// button wrote it.
const platform::Color kNormal{1, 1, 1, 1};
const platform::Color kPressed{0.5f, 0.5f, 0.5f, 1};

class LongPressFixture : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // 1/64 is a power of two, so 32 steps add up to exactly 0.5 with no rounding. The tests
        // rely on this to tell a hold equal to HoldTime from one that exceeds it.
        world.SetStep(1.0f / 64.0f);  // so a hold of 0.5 s is exactly 32 frames
        platform::GameObject* o = AddImage("btnHold", nullptr, {100, 100}, {300, 200});
        image = o->GetComponent<platform::ui::Image>();
        image->SetColor({0, 0, 1, 1});
        // Wired while inactive, as a scene is built, so enabling sees the fields.
        o->SetActive(false);
        button = o->AddComponent<LongPressButton>();
        button->targetGraphic = image;
        button->Normal = kNormal;
        button->Pressed = kPressed;
        button->HoldTime = 0.5f;
        button->OnLongPress.AddListener([this] { ++fired; });
        o->SetActive(true);
        world.StepFrames(1);
    }
    const glm::vec2 inside = Px(250, 200);
    platform::ui::Image* image = nullptr;
    LongPressButton* button = nullptr;
    int fired = 0;
};

TEST_F(LongPressFixture, EnablingShowsTheNormalColour) {
    EXPECT_EQ(image->color(), kNormal);
}

TEST_F(LongPressFixture, FiresOnceWhenTheHoldExceedsHoldTime) {
    Down(inside);
    EXPECT_EQ(image->color(), kPressed);
    // 32 / 64 = 0.5 s equals HoldTime and must not fire; the 33rd frame makes it 0.515625 s, which
    // does.
    world.StepFrames(32);  // held for exactly HoldTime
    EXPECT_EQ(fired, 0);
    world.StepFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(image->color(), kPressed) << "stays pressed until the finger lifts";
    world.StepFrames(100);
    EXPECT_EQ(fired, 1);
    Up(inside);
    EXPECT_EQ(image->color(), kNormal);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongPressFixture, ReleasingEarlyFiresNothingAndTheNextPressStartsFromZero) {
    Down(inside);
    // 30 frames is 0.46875 s, just short of the hold. Had that time been carried over, the second
    // press would fire within a few frames instead of on its own 33rd.
    world.StepFrames(30);
    Up(inside);
    world.StepFrames(10);
    EXPECT_EQ(fired, 0);
    Down(inside);
    world.StepFrames(32);
    EXPECT_EQ(fired, 0);
    world.StepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongPressFixture, TheHoldIsGameTimeSoAPausedGameDoesNotFire) {
    Down(inside);
    platform::Time::SetTimeScale(0.0f);
    // At normal speed 100 frames would be 1.5625 s, three times the hold. The pointer stays down
    // throughout, so once the scale is 1 again the same press still needs its 33 frames.
    world.StepFrames(100);
    EXPECT_EQ(fired, 0);
    platform::Time::SetTimeScale(1.0f);
    world.StepFrames(33);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongPressFixture, APressSwitchedOffMidwayDoesNotFireOnceTheButtonIsBack) {
    Down(inside);
    world.StepFrames(10);
    button->gameObject().SetActive(false);
    world.StepFrames(40);
    button->gameObject().SetActive(true);
    // Either stretch of 40 frames is longer than the hold, so a press that outlived the switch-off
    // would have fired by now.
    world.StepFrames(40);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(button->IsPointerDown());
    EXPECT_EQ(image->color(), kNormal);
}

TEST_F(LongPressFixture, ACopyColoursItsOwnGraphic) {
    platform::GameObject* copy =
        platform::GameObject::Instantiate(button->gameObject(), &canvasObject->transform());
    auto* copied = copy->GetComponent<LongPressButton>();
    // The reference must follow the copy to its own Image; if it still pointed at the original's,
    // pressing the copy would recolour the wrong button.
    EXPECT_EQ(copied->targetGraphic.Get(), copy->GetComponent<platform::ui::Image>());
}

}  // namespace
}  // namespace qf::test
