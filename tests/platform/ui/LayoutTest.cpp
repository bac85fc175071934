#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace qf::test {
namespace {

using platform::ui::Rect;

struct PlaceCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

TEST(PlaceInParent, AnchorsPivotPositionAndSizeGiveTheRectangle) {
    const Rect parent{100, 200, 400, 800};
    const PlaceCase cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 575, 100, 50}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 220, 100, 50}},
        {"top-right pivot at top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {100, 50},
         {400, 950, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -60},
         {120, 230, 360, 740}},
        {"stretched across, fixed height at top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 100},
         {100, 890, 400, 100}},
        {"offset pivot moves the rect, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {0, 0},
         {100, 40},
         {275, 570, 100, 40}},
    };
    for (const PlaceCase& c : cases) {
        const Rect r = platform::ui::PlaceInParent(parent, c.anchorMin, c.anchorMax, c.pivot,
                                                   c.position, c.sizeDelta);
        EXPECT_EQ(r, c.expected) << c.name << ": got " << r.x << "," << r.y << " " << r.width << "x"
                                 << r.height;
    }
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, CanvasScalesTheReferenceWidthToTheScreen) {
    struct Size {
        int w, h;
        float scale;
    };
    for (const Size s :
         {Size{540, 960, 0.5f}, Size{1080, 1920, 1.0f}, Size{720, 1600, 2.0f / 3.0f}}) {
        platform::render::Screen::SetSize(s.w, s.h);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), s.scale) << s.w << "x" << s.h;
        // A full-width bar keeps the whole width whatever the aspect.
        platform::GameObject* bar = platform::ui::NewUiObject("Bar", &canvasObject->transform());
        auto& rt = platform::ui::RectOf(*bar);
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 200});
        const Rect r = platform::ui::ScreenRect(rt);
        EXPECT_NEAR(r.width, static_cast<float>(s.w), 1e-3f);
        EXPECT_NEAR(r.height, 200 * s.scale, 1e-3f);
        EXPECT_NEAR(r.yMax(), static_cast<float>(s.h), 1e-3f);
    }
}

TEST_F(LayoutTest, MatchingHeightScalesByTheHeight) {
    platform::render::Screen::SetSize(1080, 960);
    canvas->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRectAndScaleAroundThePivot) {
    platform::GameObject* panel = AddImage("Panel", nullptr, {100, 200}, {400, 400});
    platform::GameObject* child = platform::ui::NewUiObject("Child", &panel->transform());
    platform::ui::Stretch(platform::ui::RectOf(*child), {10, 10, 10, 10});
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*child)), (Rect{55, 105, 190, 190}));

    // Doubling the panel around its centre pivot doubles the child around the same point.
    auto& rt = platform::ui::RectOf(*panel);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({300, 400});
    rt.SetLocalScale({2, 2, 1});
    EXPECT_EQ(platform::ui::ScreenRect(rt), (Rect{-50, 0, 400, 400}));
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*child)), (Rect{-40, 10, 380, 380}));
}

TEST_F(LayoutTest, FitOntoCoversTheTargetFromAnotherBranch) {
    platform::GameObject* target = AddImage("Target", nullptr, {600, 1200}, {200, 100});
    platform::GameObject* overlay = AddImage("Overlay", nullptr, {50, 50}, {800, 1600});
    platform::GameObject* hole = platform::ui::NewUiObject("Hole", &overlay->transform());
    platform::ui::FitOnto(platform::ui::RectOf(*hole), platform::ui::RectOf(*target));
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*hole)),
              platform::ui::ScreenRect(platform::ui::RectOf(*target)));
}

}  // namespace
}  // namespace qf::test
