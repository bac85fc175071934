/*
 * Checks a screen overlay with a cut-out through real layout, raycasts and draw output. The
 * fixture builds target, overlay and hole and runs a frame, so each test starts with the hole
 * already fitted. Whether the hole's own image accepts raycasts is the switch under test: it
 * either swallows a tap or lets it fall to the button, whose listener counts clicks.
 */
#include "platform/ui/HoleMask.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace qf::test {
namespace {

// A battle button under a dark overlay with one hole fitted onto it.
class HoleMaskTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // In canvas units; at half scale the button covers screen pixels x 200 to 350 and y 200 to
        // 275.
        target = AddImage("BtnBattle", nullptr, {400, 400}, {300, 150});
        target->AddComponent<platform::ui::Button>()->onClick.AddListener([this] { ++clicks; });
        overlayObject = platform::ui::NewUiObject("Overlay", &canvasObject->transform());
        platform::ui::Stretch(platform::ui::RectOf(*overlayObject));
        overlay = overlayObject->AddComponent<platform::ui::HoleOverlay>();
        overlay->SetColor({0, 0, 0, 0.75f});
        holeObject = platform::ui::NewUiObject("Unmask_1", &overlayObject->transform());
        holeObject->AddComponent<platform::ui::Image>();
        hole = holeObject->AddComponent<platform::ui::HoleMask>();
        hole->fitTarget = &platform::ui::RectOf(*target);
        // The frame has to come after fitTarget is set, because the tests read the fitted
        // rectangle without stepping again.
        world.StepFrames(1);
    }
    platform::GameObject* target = nullptr;
    platform::GameObject* overlayObject = nullptr;
    platform::GameObject* holeObject = nullptr;
    platform::ui::HoleOverlay* overlay = nullptr;
    platform::ui::HoleMask* hole = nullptr;
    int clicks = 0;
};

TEST_F(HoleMaskTest, TheHoleFitsOntoItsTarget) {
    EXPECT_EQ(platform::ui::ScreenRect(platform::ui::RectOf(*holeObject)),
              platform::ui::ScreenRect(platform::ui::RectOf(*target)));
}

TEST_F(HoleMaskTest, WhileTheHoleCatchesTouchesNothingBelowIsReached) {
    // Canvas point (550, 475) is pixel (275, 237.5), the middle of the button.
    Tap(Px(550, 475));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(platform::ui::UiSystem::Instance().Raycast(Px(550, 475)), holeObject);
}

TEST_F(HoleMaskTest, OnceItLetsTouchesThroughOnlyTouchesInsideTheHoleReachTheTarget) {
    hole->HoleImage()->SetRaycastTarget(false);
    Tap(Px(550, 475));
    EXPECT_EQ(clicks, 1);
    // Outside the hole the overlay still blocks, even over the rest of the screen.
    EXPECT_EQ(platform::ui::UiSystem::Instance().Raycast(Px(100, 100)), overlayObject);
    // Pixel x is 195, five short of the hole's left edge at 200, so the count stays at 1.
    Tap(Px(390, 475));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoleMaskTest, TheOverlayDrawsAroundTheHoleAndNotInIt) {
    hole->HoleImage()->SetRaycastTarget(false);
    platform::render::DrawList list;
    platform::ui::UiDrawContext ctx{list, 1.0f};
    overlay->Populate(ctx);
    const platform::ui::Rect h = platform::ui::ScreenRect(platform::ui::RectOf(*holeObject));
    float area = 0;
    // Vertices come four to a quad, and the first and third are opposite corners, enough to
    // rebuild each rectangle.
    for (std::size_t i = 0; i + 3 < list.Vertices().size(); i += 4) {
        const glm::vec2 a = list.Vertices()[i].position, c = list.Vertices()[i + 2].position;
        const platform::ui::Rect cell{a.x, a.y, c.x - a.x, c.y - a.y};
        EXPECT_FALSE(h.Contains(cell.Center())) << "a solid piece covers the hole";
        area += cell.width * cell.height;
    }
    // The screen's 518400 less the hole's 150 by 75 leaves 507150; overlapping pieces or gaps
    // would change the sum.
    EXPECT_FLOAT_EQ(area, 540.0f * 960.0f - h.width * h.height);
}

}  // namespace
}  // namespace qf::test
