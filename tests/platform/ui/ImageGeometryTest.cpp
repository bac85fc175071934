/*
 * Checks the pure geometry behind filled and sliced images, with no world or canvas. Radial fills
 * are judged by area and by where their rim points lie, linear fills by exact rectangles, and
 * nine-part slicing by the corner and centre pieces. Coordinates have y growing upwards.
 */
#include "platform/ui/ImageGeometry.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

// Area of a fan polygon (centre first).
float FanArea(const std::vector<glm::vec2>& p) {
    // Sums half the cross product of neighbouring spokes; the absolute value makes winding
    // irrelevant. The last point is not joined to the first, so a full turn must repeat its
    // starting rim point to reach the whole area.
    float area = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const glm::vec2 a = p[i] - p[0], b = p[i + 1] - p[0];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(RadialFill, CoversTheFractionOfTheRectangle) {
    const Rect r{10, 20, 200, 100};
    // Whole eighths of a turn end on corners or edge midpoints, where the area is exact.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool cw : {true, false}) {
                const auto fan = RadialFillPolygon(r, amount, origin, cw);
                // For one eighth of this 200 by 100 rectangle the area is 2500, the triangle from
                // centre to edge midpoint to corner.
                EXPECT_NEAR(FanArea(fan), amount * r.width * r.height, 0.5f)
                    << amount << " origin " << origin << " cw " << cw;
                // Index 0 is the centre, so the rim check starts at 1.
                for (std::size_t i = 1; i < fan.size(); ++i) {
                    const bool onEdge =
                        std::abs(fan[i].x - r.x) < 1e-3f || std::abs(fan[i].x - r.xMax()) < 1e-3f ||
                        std::abs(fan[i].y - r.y) < 1e-3f || std::abs(fan[i].y - r.yMax()) < 1e-3f;
                    EXPECT_TRUE(onEdge);
                }
            }
        }
    }
}

TEST(RadialFill, AQuarterFromTheTopClockwiseIsTheTopRightQuadrant) {
    const Rect r{0, 0, 100, 100};
    // Origin 2 is the top edge; the rim runs from its midpoint through the corner to the right
    // edge's midpoint.
    const auto fan = RadialFillPolygon(r, 0.25f, 2, true);
    ASSERT_EQ(fan.size(), 4u);
    EXPECT_NEAR(fan[0].x, 50, 1e-3f);
    EXPECT_NEAR(fan[1].x, 50, 1e-3f);
    EXPECT_NEAR(fan[1].y, 100, 1e-3f);
    EXPECT_NEAR(fan[2].x, 100, 1e-3f);
    EXPECT_NEAR(fan[2].y, 100, 1e-3f);
    EXPECT_NEAR(fan[3].x, 100, 1e-3f);
    EXPECT_NEAR(fan[3].y, 50, 1e-3f);
}

TEST(RadialFill, NothingAtZero) {
    EXPECT_TRUE(RadialFillPolygon({0, 0, 10, 10}, 0.0f, 0, true).empty());
}

TEST(LinearFill, GrowsFromItsOrigin) {
    const Rect r{0, 0, 200, 50};
    EXPECT_EQ(LinearFillRect(r, 0.25f, true, 0), (Rect{0, 0, 50, 50}));
    // Origin 1 grows from the right: a quarter of 200 is 50, so the piece starts at 150.
    EXPECT_EQ(LinearFillRect(r, 0.25f, true, 1), (Rect{150, 0, 50, 50}));
    // An amount above 1 is clamped to the full rectangle.
    EXPECT_EQ(LinearFillRect(r, 2.0f, false, 0), r);
}

TEST(SlicedParts, KeepCornersAndShrinkThemWhenTheRectIsTooSmall) {
    const auto parts =
        SlicedParts({0, 0, 100, 60}, {10, 10, 10, 10}, {0, 1, 1, 0}, {0.1f, -0.1f, 0.1f, -0.1f});
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts[0].rect, glm::vec4(0, 0, 10, 10));
    EXPECT_EQ(parts[4].rect, glm::vec4(10, 10, 80, 40));
    const auto small =
        SlicedParts({0, 0, 10, 60}, {10, 10, 10, 10}, {0, 1, 1, 0}, {0.1f, -0.1f, 0.1f, -0.1f});
    // Two borders of 10 do not fit in a width of 10, so each shrinks to 5, while the height of 60
    // leaves the vertical border at 10.
    EXPECT_EQ(small[0].rect, glm::vec4(0, 0, 5, 10));
}

}  // namespace
}  // namespace platform::ui
