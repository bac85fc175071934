/*
 * Feeds pointer input to the UI system and checks which object is hit and when a button counts a
 * click. Raycast queries ask for the topmost object at a point directly, while the click tests
 * send presses, moves and releases through frames, as a device would. Both depend on drawing
 * order, raycast targets, canvas groups and the canvas's raycaster.
 */
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

namespace qf::test {
namespace {

using platform::ui::UiSystem;

class EventSystemTest : public UiFixture {
  protected:
    // Front covers 100 to 500 across and 100 to 300 down, over a back that fills the canvas. The
    // point (200, 200) therefore lies on both, and (700, 200) on the back alone.
    void SetUp() override {
        UiFixture::SetUp();
        back = AddImage("Back", nullptr, {0, 0}, {1080, 1920});
        front = AddImage("Front", nullptr, {100, 100}, {400, 200});
        button = front->AddComponent<platform::ui::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    platform::GameObject* back = nullptr;
    platform::GameObject* front = nullptr;
    platform::ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, TheLastDrawnGraphicUnderThePointerIsHit) {
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(200, 200)), front);
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(700, 200)), back);
    // The image is still there, but touches now pass through it to the one behind.
    front->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(200, 200)), back);
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockLetTouchesThroughToWhatIsBelow) {
    auto* group = front->AddComponent<platform::ui::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(200, 200)), back);
    // Nested: a blocking group inside a non-blocking one still does not block.
    platform::GameObject* inner = AddImage("Inner", &front->transform(), {0, 0}, {100, 100});
    inner->AddComponent<platform::ui::CanvasGroup>();
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(150, 150)), back);
    // Unless it ignores the groups above it.
    inner->GetComponent<platform::ui::CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(150, 150)), inner);
}

TEST_F(EventSystemTest, ASwitchedOffRaycasterMakesTheCanvasUntouchable) {
    raycaster->SetEnabled(false);
    // With its one raycaster off the canvas gives no hit at all, not even on the back.
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(200, 200)), nullptr);
    Tap(Px(200, 200));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, HigherSortOrderCanvasesAreOnTop) {
    platform::GameObject* other = platform::ui::NewUiObject("Popup", nullptr);
    auto* popupCanvas = other->AddComponent<platform::ui::Canvas>();
    other->AddComponent<platform::ui::GraphicRaycaster>();
    platform::GameObject* cover = AddImage("Cover", &other->transform(), {0, 0}, {1080, 1920});
    // Only the sorting order changes between the two queries, and each Raycast must follow its
    // current value.
    popupCanvas->sortingOrder = 5;
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(200, 200)), cover);
    popupCanvas->sortingOrder = -5;
    EXPECT_EQ(UiSystem::Instance().Raycast(Px(200, 200)), front);
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOnTheSameButton) {
    Tap(Px(200, 200));
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released outside: no click.
    Down(Px(200, 200));
    Up(Px(800, 800));
    EXPECT_EQ(clicks, 1);
    // Pressed outside, released on it: no click.
    Down(Px(800, 800));
    Up(Px(200, 200));
    EXPECT_EQ(clicks, 1);
    // Nothing happens on press alone.
    Down(Px(200, 200));
    EXPECT_EQ(clicks, 1);
    // The release is 10 units away from the press but still on the button, so it counts.
    Up(Px(210, 210));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AQuickTapBetweenTwoFramesStillClicks) {
    // A touchpad tap delivers press and release before the next frame.
    platform::input::Input::PointerDown(0, Px(200, 200));
    // Sent straight to the input queue with no frame in between, so the press must not be lost
    // because the pointer is already up when the frame runs.
    platform::input::Input::PointerUp(0, Px(200, 200));
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(platform::input::Input::TouchCount(), 0);
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsDoNotClick) {
    button->SetInteractable(false);
    Tap(Px(200, 200));
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    auto* group = front->AddComponent<platform::ui::CanvasGroup>();
    // The button itself is interactable again here, so the group alone is what blocks the click.
    group->SetInteractable(false);
    Tap(Px(200, 200));
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(Px(200, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonTintFollowsThePress) {
    auto* image = front->GetComponent<platform::ui::Image>();
    world.StepFrames(1);
    // Tint and colour are separate values: the button writes its state colours to the tint, so the
    // colour set by the game survives a press.
    EXPECT_EQ(image->Tint(), button->colors.normalColor);
    Down(Px(200, 200));
    EXPECT_EQ(image->Tint(), button->colors.pressedColor);
    Up(Px(200, 200));
    EXPECT_EQ(image->Tint(), button->colors.normalColor);
    // The game's colour is left alone.
    EXPECT_EQ(image->color(), platform::Color::White());
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonUnderThePointer) {
    back->AddComponent<platform::ui::ScrollRect>();
    // Puts the button inside the scroll view, so that one touch could serve either of them.
    front->transform().SetParent(&back->transform(), false);
    Down(Px(200, 200));
    // The pointer moves 60 units but (200, 260) is still on the button, so only the started drag
    // can be what cancels the click.
    Move(Px(200, 260));
    Up(Px(200, 260));
    EXPECT_EQ(clicks, 0);
    // A small wobble below the threshold is still a click.
    Down(Px(200, 200));
    Move(Px(202, 202));
    Up(Px(202, 202));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsIndependently) {
    platform::GameObject* second = AddImage("Second", nullptr, {600, 100}, {400, 200});
    int secondClicks = 0;
    second->AddComponent<platform::ui::Button>()->onClick.AddListener([&] { ++secondClicks; });
    platform::input::Input::PointerDown(1, Px(200, 200));
    platform::input::Input::PointerDown(2, Px(700, 200));
    world.StepFrames(1);
    // The second finger is lifted first while the first is still down, so each press has to be
    // matched with its release by pointer id.
    platform::input::Input::PointerUp(2, Px(700, 200));
    world.StepFrames(1);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(clicks, 0);
    platform::input::Input::PointerUp(1, Px(200, 200));
    world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qf::test
