// The dial must show the multiplier the victory screen pays for the needle's angle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "content/art/ArtPixels.h"
#include "content/art/SpinDial.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content;

// GoogleTest makes a new fixture for each test, so every test draws its own dial.
struct DialFixture : ::testing::Test {
    platform::render::SpritePtr dial = DrawSpinDial();

    // The pixel under a needle at `deg`, in the outer band clear of the sector labels.
    std::uint32_t At(double deg) const {
        // Angles run anticlockwise from the right, but image rows grow downward, hence the minus
        // on y. At 90 degrees the sample lies r above the centre, at 0 degrees r to its right.
        const double a = deg * M_PI / 180, r = kDial.outerRadius - 30;
        const int x = static_cast<int>(std::lround(kDial.centreX + r * std::cos(a)));
        const int y = static_cast<int>(std::lround(kDial.centreY - r * std::sin(a)));
        return dial->texture->At(x, y);
    }
    // The pixel must be fully opaque and each channel within 2 of the wanted colour. The lambda
    // masks to the low byte, so the caller shifts the channel down first.
    static bool Matches(std::uint32_t px, const platform::Color& c) {
        auto near = [](std::uint32_t channel, float want) {
            return std::abs(static_cast<int>(channel & 0xff) - static_cast<int>(want * 255)) <= 2;
        };
        return Alpha(px) == 255 && near(px >> 16, c.r) && near(px >> 8, c.g) && near(px, c.b);
    }
};

TEST_F(DialFixture, SectorBoundariesSitAtThePayoutAngles) {
    struct Boundary {
        double deg;
        int below, above;
    };
    // The angles mirror about 90 degrees: 16.5 and 163.5 add up to 180, as do the other pairs.
    // Sampling 2 degrees to either side keeps off the edge itself; for 16.5 that means 14.5 must
    // show 2 and 18.5 must show 3.
    const Boundary boundaries[] = {{16.5, 2, 3}, {42, 3, 4},  {72, 4, 5},
                                   {108, 5, 4},  {138, 4, 3}, {163.5, 3, 2}};
    for (const Boundary& b : boundaries) {
        EXPECT_TRUE(Matches(At(b.deg - 2), SpinSectorColor(b.below))) << b.deg << "° - 2°";
        EXPECT_TRUE(Matches(At(b.deg + 2), SpinSectorColor(b.above))) << b.deg << "° + 2°";
    }
}

TEST_F(DialFixture, TheEndsPayTwiceAndTheTopFiveTimes) {
    EXPECT_TRUE(Matches(At(3), SpinSectorColor(2)));
    EXPECT_TRUE(Matches(At(10), SpinSectorColor(2)));
    EXPECT_TRUE(Matches(At(90), SpinSectorColor(5)));
    EXPECT_TRUE(Matches(At(170), SpinSectorColor(2)));
    EXPECT_TRUE(Matches(At(177), SpinSectorColor(2)));
}

// The colour checks above tell sectors apart only if no two multipliers share a colour. Starting b
// at a + 1 visits each of the six pairs once.
TEST_F(DialFixture, MultipliersHaveDistinctColours) {
    for (int a = 2; a <= 5; ++a) {
        for (int b = a + 1; b <= 5; ++b) EXPECT_NE(SpinSectorColor(a), SpinSectorColor(b));
    }
}

TEST(SpinNeedle, TurnsAboutItsHub) {
    const platform::render::SpritePtr needle = DrawSpinNeedle();
    const auto& t = *needle->texture;
    // The pivot is on the hub, at the left; the tip reaches the far right.
    const int hubX = static_cast<int>(needle->pivot.x * t.Width());
    // The pivot is a fraction of the texture, so it is scaled by the width; it must fall in the
    // leftmost eighth and, with y at 0.5, on the middle row.
    EXPECT_LT(hubX, t.Width() / 8);
    EXPECT_FLOAT_EQ(needle->pivot.y, 0.5f);
    EXPECT_EQ(Alpha(t.At(hubX, t.Height() / 2)), 255);
    EXPECT_GT(Alpha(t.At(t.Width() - 20, t.Height() / 2)), 0);
    // Same column as the tip but near the texture's edge: empty there, so the needle is narrow at
    // that end and not a full-height bar.
    EXPECT_EQ(Alpha(t.At(t.Width() - 20, 2)), 0);
}

}  // namespace
}  // namespace qf::test
