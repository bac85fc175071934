/*
 * Checks how anchors, pivots, canvas scale and parent transforms combine into screen rectangles,
 * and how a grid places its cards. The placement formula is tested alone with plain numbers; the
 * other tests build objects under the fixture's canvas and read back the result. Sizes are set in
 * canvas units but screen rectangles are in pixels, so most expected numbers are halved on the
 * fixture's 540 wide screen.
 */
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/LayoutGroup.h"

namespace qf::test {
namespace {

using platform::ui::Rect;

// One input row for PlaceInParent, in its argument order, with the rectangle it must give.
struct PlaceCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

// The size is the anchor span plus sizeDelta, and the pivot lands on the matching point of the
// anchor span plus position. For the stretched row that is 400 - 40 by 800 - 60, centred on (300,
// 600), so the corner is (300 - 180, 600 - 370) = (120, 230).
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
    // The reference width is 1080, so 720 gives two thirds. The 720 by 1600 case also tells the
    // axes apart, since its height would ask for a larger scale.
    for (const Size s :
         {Size{540, 960, 0.5f}, Size{1080, 1920, 1.0f}, Size{720, 1600, 2.0f / 3.0f}}) {
        platform::render::Screen::SetSize(s.w, s.h);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), s.scale) << s.w << "x" << s.h;
        // A full-width bar keeps the whole width whatever the aspect.
        platform::GameObject* bar = platform::ui::NewUiObject("Bar", &canvasObject->transform());
        auto& rt = platform::ui::RectOf(*bar);
        // Both anchors lie on the top edge, so a zero width delta means the parent's full width,
        // and the pivot at y 1 hangs the bar downwards from that edge.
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
    // Width alone would give a scale of 1 here; the height gives 960 / 1920 = 0.5.
    platform::render::Screen::SetSize(1080, 960);
    canvas->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRectAndScaleAroundThePivot) {
    platform::GameObject* panel = AddImage("Panel", nullptr, {100, 200}, {400, 400});
    platform::GameObject* child = platform::ui::NewUiObject("Child", &panel->transform());
    platform::ui::Stretch(platform::ui::RectOf(*child), {10, 10, 10, 10});
    // The panel is at pixel (50, 100) with size 200, and margins of 10 units take 5 pixels from
    // each side.
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*child)), (Rect{55, 105, 190, 190}));

    // Doubling the panel around its centre pivot doubles the child around the same point.
    auto& rt = platform::ui::RectOf(*panel);
    // Moving the pivot to the centre and the position by half the size, from (100, 200) to (300,
    // 400), leaves the panel where it was, so the scale is the one visible change.
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({300, 400});
    rt.SetLocalScale({2, 2, 1});
    EXPECT_EQ(platform::ui::ScreenRect(rt), (Rect{-50, 0, 400, 400}));
    // Scaling happens around pixel (150, 200): the child's left edge goes from 55 to 150 - 2 * 95
    // = -40.
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*child)), (Rect{-40, 10, 380, 380}));
}

TEST_F(LayoutTest, FitOntoCoversTheTargetFromAnotherBranch) {
    platform::GameObject* target = AddImage("Target", nullptr, {600, 1200}, {200, 100});
    platform::GameObject* overlay = AddImage("Overlay", nullptr, {50, 50}, {800, 1600});
    // The hole hangs under an offset parent, so copying the target's own position would miss by
    // that offset; the fit has to go through a shared space.
    platform::GameObject* hole = platform::ui::NewUiObject("Hole", &overlay->transform());
    platform::ui::FitOnto(platform::ui::RectOf(*hole), platform::ui::RectOf(*target));
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*hole)),
              platform::ui::ScreenRect(platform::ui::RectOf(*target)));
}

// Three columns of 100 with 20 between, in a 1000-wide grid: full rows start at 330.
TEST_F(LayoutTest, AShortLastRowStartsLeftInAListAndCentredInASummary) {
    struct Case {
        const char* name;
        int cards;
        bool centerLastRow;
        float lastCardX;  // left edge of the last card
    };
    const Case cases[] = {
        {"list: one card in the first row", 1, false, 330},
        {"summary: one card sits in the middle", 1, true, 450},
        {"summary: two cards share the middle", 2, true, 510},
        {"summary: a full row is not moved", 3, true, 570},
        {"summary: only the short second row moves", 4, true, 450},
    };
    for (const Case& c : cases) {
        platform::GameObject* grid = platform::ui::NewUiObject("Grid", &canvasObject->transform());
        // Anchor and pivot at the top-left.
        platform::ui::Place(platform::ui::RectOf(*grid), {0, 1}, {0, 0}, {1000, 600}, {0, 1});
        auto* layout = grid->AddComponent<platform::ui::GridLayoutGroup>();
        layout->cellSize = {100, 100};
        layout->spacing = {20, 20};
        layout->constraint = platform::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 3;
        layout->centerLastRow = c.centerLastRow;
        platform::GameObject* last = nullptr;
        for (int i = 0; i < c.cards; ++i) {
            last = platform::ui::NewUiObject("Card", &grid->transform());
            // With the pivot on the left, the anchored x position read below is the card's left
            // edge.
            platform::ui::RectOf(*last).SetPivot({0, 1});
        }
        // Called directly, so the result does not depend on a frame being run.
        layout->Arrange();
        // Centring shifts a short row by half its unused width: two cards take 220 of 340, so the
        // row starts at 330 + 60 = 390 and its second card at 390 + 120 = 510.
        EXPECT_FLOAT_EQ(platform::ui::RectOf(*last).AnchoredPosition().x, c.lastCardX) << c.name;
        platform::GameObject::Destroy(grid);
    }
}

}  // namespace
}  // namespace qf::test
