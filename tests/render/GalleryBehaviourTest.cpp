// The gallery as a player uses it, headless: the null renderer still lays out and hit-tests.
#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace qf::test {
namespace {

using platform::ui::UiSystem;
namespace Gallery = QuorvaneFighter::Content::Gallery;

class GalleryBehaviour : public GalleryFixture {};

// The object must carry the Text component itself, hence paths such as "LblClicks/Text" and not
// the parent.
const std::string& TextOf(platform::GameObject& o) {
    return o.GetComponent<platform::ui::Text>()->text();
}

TEST_F(GalleryBehaviour, ClickingTheButtonCountsOnTheLabel) {
    platform::GameObject& label = Widget("LblClicks/Text");
    EXPECT_EQ(TextOf(label), "点击次数：0");
    Tap(CentreOf("BtnPress"));
    Tap(CentreOf("BtnPress"));
    EXPECT_EQ(TextOf(label), "点击次数：2");
    // A press that slides off before the release is no click.
    Press(CentreOf("BtnPress"));
    Release(CentreOf("LblClicks"));
    EXPECT_EQ(TextOf(label), "点击次数：2");
}

TEST_F(GalleryBehaviour, DraggingTheScrollViewMovesTheCardsUp) {
    auto* scroll = Widget("ScrollView").GetComponent<platform::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(Widget("ScrollView/Content").transform().ChildCount(), Gallery::kScrollCells);
    // 1 is the top of the list; the value falls towards 0 as the cards move up.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    const float firstBefore = RectOf("ScrollView/Content/Cell 1").y;
    const glm::vec2 start = CentreOf("ScrollView");
    Press(start);
    // Ten moves of 15 with a frame after each make 150 in all, the distance the first card must
    // have travelled.
    for (int i = 1; i <= 10; ++i) MoveTo(start + glm::vec2(0, 15.0f * i));
    // The cards follow the finger while it is down.
    EXPECT_NEAR(RectOf("ScrollView/Content/Cell 1").y - firstBefore, 150.0f, 1.0f);
    Release(start + glm::vec2(0, 150));
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
    // Then they coast a little and stop inside the list's bounds.
    EXPECT_TRUE(world.StepUntil([scroll] { return scroll->velocity() == glm::vec2(0); }, 600));
    // More than the 150 dragged, so the cards did go on moving after the release.
    EXPECT_GT(RectOf("ScrollView/Content/Cell 1").y - firstBefore, 150.0f);
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0.0f);
    // The drag started on a card, which must not count as a click on anything.
    EXPECT_EQ(TextOf(Widget("LblClicks/Text")), "点击次数：0");
}

TEST_F(GalleryBehaviour, TheRadialFillTurnsWithTheClock) {
    auto* radial = Widget("RadialFill").GetComponent<platform::ui::Image>();
    world.StepSeconds(1.0f);
    const float a = radial->fillAmount();
    world.StepSeconds(1.0f);
    // Comparing two readings one second apart leaves out the frames already stepped in SetUp. The
    // tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(radial->fillAmount() - a, 1.0f / Gallery::kRadialPeriod, 0.02f);
}

TEST_F(GalleryBehaviour, TheHoleLetsTouchesReachTheButtonOnlyInsideIt) {
    EXPECT_EQ(RectOf("Overlay/Unmask"), RectOf("BtnHole"));
    // The overlay covers the button, yet inside the hole the touch passes through to it. Four
    // units in from the overlay's corner, outside the hole, the overlay itself takes the touch.
    EXPECT_EQ(UiSystem::Instance().Raycast(CentreOf("BtnHole")), &Widget("BtnHole"));
    const platform::ui::Rect overlay = RectOf("Overlay");
    EXPECT_EQ(UiSystem::Instance().Raycast({overlay.x + 4, overlay.y + 4}), &Widget("Overlay"));
}

TEST_F(GalleryBehaviour, TheDropdownOpensAndChooses) {
    auto* dropdown = Widget("Dropdown").GetComponent<platform::ui::Dropdown>();
    EXPECT_EQ(TextOf(Widget("Dropdown/Label")), "选项一 · One");
    Tap(CentreOf("Dropdown"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Fetched only once the list is known to be open. Indices count from zero, so options[2] is
    // the third entry and value() becomes 2.
    const std::vector<platform::GameObject*> options = dropdown->OptionObjects();
    ASSERT_EQ(options.size(), 3u);
    Tap(platform::ui::ScreenRect(platform::ui::RectOf(*options[2])).Center());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(TextOf(Widget("Dropdown/Label")), "选项三 · Three");
}

TEST_F(GalleryBehaviour, TheIntegerFieldTakesDigitsAndReportsTheEndOfTheEdit) {
    using platform::input::Input;
    EXPECT_FALSE(Input::TextEntryWanted());
    Tap(CentreOf("InputField"));
    world.StepFrames(1);
    EXPECT_TRUE(Input::TextEntryWanted()) << "a focused field asks for the keyboard";
    // The letter is dropped, leaving 42. Typing and Return are given separate frames, so the text
    // is in the field before the edit ends.
    Input::TextInput("4a2");
    world.StepFrames(1);
    Input::KeyDown(platform::input::Key::Return);
    world.StepFrames(2);
    EXPECT_EQ(TextOf(Widget("LblEdit/Text")), "结束编辑：42");
    EXPECT_FALSE(Input::TextEntryWanted()) << "the keyboard goes once the edit has ended";
}

TEST_F(GalleryBehaviour, SteadyFramesLayOutNoText) {
    platform::render::DrawList list;
    // The input field's caret blinks only while focused, so a still gallery shapes nothing.
    for (int i = 0; i < 3; ++i) {
        list.Clear();
        UiSystem::Instance().BuildDrawList(list);
        world.StepFrames(1);
    }
    list.Clear();
    UiSystem::Instance().BuildDrawList(list);
    world.StepFrames(1);
    EXPECT_EQ(UiSystem::Instance().LastFrameStats().textLayouts, 0);
    // Guards the zero above: a frame that drew nothing would lay out no text either.
    EXPECT_GT(UiSystem::Instance().LastFrameStats().graphicsDrawn, 50);
}

}  // namespace
}  // namespace qf::test
