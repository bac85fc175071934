/*
 * Samples the noise function that takes one float, checking its range, its smoothness and that it
 * repeats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/shake/SmoothNoise.h"

namespace {

using platform::shake::SmoothNoise;

TEST(SmoothNoise, IsBoundedContinuousAndVaried) {
    float lowest = 0, highest = 0;
    float previous = SmoothNoise(0.0f);
    float largestJump = 0;
    // Covers 0.001 to 100 in steps of 0.001; a largest change below 0.01 per step means a slope
    // below about 10 per unit.
    for (int i = 1; i <= 100000; ++i) {
        const float x = static_cast<float>(i) * 0.001f;
        const float v = SmoothNoise(x);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        largestJump = std::max(largestJump, std::abs(v - previous));
        previous = v;
    }
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, -0.4f) << "reaches well into both signs";
    EXPECT_GT(highest, 0.4f);
    EXPECT_LT(largestJump, 0.01f) << "no steps between neighbouring samples";
}

TEST(SmoothNoise, IsZeroOnTheLatticeAndTheSameEveryTime) {
    for (float x : {-3.0f, 0.0f, 1.0f, 17.0f, 1000.0f}) EXPECT_NEAR(SmoothNoise(x), 0.0f, 1e-6);
    EXPECT_EQ(SmoothNoise(12.345f), SmoothNoise(12.345f));
    // The midpoints of two neighbouring cells differ, so the noise does not repeat the same curve
    // in each cell.
    EXPECT_NE(SmoothNoise(0.5f), SmoothNoise(1.5f));
}

}  // namespace
