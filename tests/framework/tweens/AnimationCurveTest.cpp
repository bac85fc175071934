/*
 * Checks curve evaluation in two independent ways: the interpolation is compared with a separately
 * written Hermite formula, and the presets are compared with literal key tables. The two sides
 * matter together, because the formula reads its keys from the curve under test and so would agree
 * even if a preset held the wrong keys. The remaining tests cover input outside the key range,
 * slopes that differ on each side of a key, and the Bezier helpers. No test depends on another or
 * on any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/tweens/AnimationCurve.h"
#include "framework/tweens/PresetCurves.h"

namespace {

using BaseFeatures::AnimationCurve;
using BaseFeatures::Keyframe;
using BaseFeatures::PresetCurves;

// The textbook cubic Hermite between two keys, written out independently of the curve code.
double Hermite(const Keyframe& a, const Keyframe& b, double t) {
    // The slopes are per unit of time while s runs from 0 to 1, so both tangent terms are
    // multiplied by w. The keys must differ in time, since a zero width would divide by zero in
    // the next line.
    const double w = b.time - a.time;
    const double s = (t - a.time) / w;
    return (2 * s * s * s - 3 * s * s + 1) * a.value +
           (s * s * s - 2 * s * s + s) * w * a.outTangent + (-2 * s * s * s + 3 * s * s) * b.value +
           (s * s * s - s * s) * w * b.inTangent;
}

TEST(AnimationCurve, MatchesHermiteAtKeysAndBetweenThemForEveryPreset) {
    const BaseFeatures::CurvePtr presets[] = {
        PresetCurves::Linear(),         PresetCurves::InOutEase(),
        PresetCurves::InEase(),         PresetCurves::InOutClimb(),
        PresetCurves::InClimb(),        PresetCurves::InOutBounce(),
        PresetCurves::InMiddleBounce(), PresetCurves::OutMiddleBounce(),
        PresetCurves::InBounce(),       PresetCurves::OutBounce(),
        PresetCurves::PingPong(),       PresetCurves::Bobble(),
        PresetCurves::IdleBounceDelay()};
    for (const auto& curve : presets) {
        const auto& keys = curve->Keys();
        // Writing i + 1 < size instead of i < size - 1 keeps the unsigned arithmetic from wrapping
        // when there are no keys.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            const Keyframe& a = keys[i];
            const Keyframe& b = keys[i + 1];
            EXPECT_FLOAT_EQ(curve->Evaluate(a.time), a.value);
            // These points are strictly inside the segment, where the tangents contribute. The
            // reference works in double and the curve takes a float, hence a tolerance here and
            // not an exact match.
            for (double f : {0.25, 0.5, 0.75}) {
                const double t = a.time + (b.time - a.time) * f;
                EXPECT_NEAR(curve->Evaluate(static_cast<float>(t)), Hermite(a, b, t), 1e-5)
                    << "segment " << i << " at " << t;
            }
        }
        // The loop checks only the left key of each segment, so the last key needs its own check.
        EXPECT_FLOAT_EQ(curve->Evaluate(keys.back().time), keys.back().value);
    }
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    // The steep slopes at both ends make extrapolation visible: carrying the slope of 5 back to
    // time -4 would give 3 + 5 * -4.2 = -18 instead of the held 3.
    const AnimationCurve curve{{0.2f, 3, 5, 5}, {0.6f, -1, 7, 7}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-4), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1e9f), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(INFINITY), -1);
    // Comparisons with NaN are false, so it belongs to neither side of a key by itself; the
    // expected result is the first key's value. A curve without keys yields 0.
    EXPECT_FLOAT_EQ(curve.Evaluate(NAN), 3);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
}

TEST(AnimationCurve, UsesTheOutSlopeOfTheLeftKeyAndTheInSlopeOfTheRight) {
    // Slopes that differ per side only give the Hermite value when each side is used correctly.
    const AnimationCurve curve{{0, 0, 100, 2}, {1, 1, 3, -100}};
    EXPECT_NEAR(curve.Evaluate(0.5f), Hermite({0, 0, 100, 2}, {1, 1, 3, -100}, 0.5), 1e-6);
    // Halfway along a segment of width 1 the value weights are both 0.5 and the slope weights are
    // 0.125 and -0.125, giving 0.5 + 0.25 - 0.375 = 0.375. Using the outer slopes of 100 and -100
    // by mistake would give 25.5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5 + 0.125 * 2 - 0.125 * 3, 1e-6);
}

TEST(PresetCurves, LinearIsTheIdentityAndEaseIsSymmetric) {
    for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(PresetCurves::Linear()->Evaluate(t), t, 1e-6);
        EXPECT_NEAR(
            PresetCurves::InOutEase()->Evaluate(t) + PresetCurves::InOutEase()->Evaluate(1 - t),
            1.0f, 1e-6);
    }
    // With flat slopes at both ends the Hermite form reduces to 3t² - 2t³, which at 0.25 is 0.1875
    // - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(PresetCurves::InOutEase()->Evaluate(0.25f), 0.15625f);
}

TEST(PresetCurves, KeepTheirKeys) {
    // Each key is listed as time, value, in slope, out slope, the order in which the fields are
    // compared below.
    struct Case {
        BaseFeatures::CurvePtr curve;
        std::vector<Keyframe> keys;
    };
    const Case cases[] = {
        {PresetCurves::Linear(), {{0, 0, 1, 1}, {1, 1, 1, 1}}},
        {PresetCurves::InOutEase(), {{0, 0, 0, 0}, {1, 1, 0, 0}}},
        {PresetCurves::InEase(), {{0, 0, 0, 0}, {1, 1, 2, 0}}},
        {PresetCurves::InOutClimb(), {{0, 0, 0, 2}, {1, 1, 2, 0}}},
        {PresetCurves::InClimb(), {{0, 0, 0, 3}, {1, 1, 0, 0}}},
        {PresetCurves::InOutBounce(),
         {{0, 0, 0, 0}, {0.2f, -0.15f, 0, 0}, {0.8f, 1.15f, 0, 0}, {1, 1, 0, 0}}},
        {PresetCurves::InMiddleBounce(), {{0, 0, 0, 0}, {0.5f, -0.15f, 0, 0}, {1, 1, 0, 0}}},
        {PresetCurves::OutMiddleBounce(), {{0, 0, 0, 0}, {0.5f, 1.15f, 0, 0}, {1, 1, 0, 0}}},
        {PresetCurves::InBounce(), {{0, 0, 0, 0}, {0.15f, -0.15f, 0, 0}, {1, 1, 0, 0}}},
        {PresetCurves::OutBounce(), {{0, 0, 0, 0}, {0.6f, 1.1f, 0, 0}, {1, 1, 2, 0}}},
        {PresetCurves::PingPong(), {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}},
        {PresetCurves::Bobble(),
         {{0, 1, 0, 0},
          {0.2f, 1.2f, 0, 0},
          {0.4f, 0.9f, 0, 0},
          {0.6f, 1.05f, 0, 0},
          {0.8f, 0.98f, 0, 0},
          {1, 1, 0, 0}}},
        {PresetCurves::IdleBounceDelay(),
         {{0, 0, 0, 0},
          {0.15f, 1, 0, 0},
          {0.3f, 0, 0, 0},
          {0.45f, 1, 0, 0},
          {0.6f, 0, 0, 0},
          {1, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // A fatal assertion, because the loop below indexes both lists with the same i and would
        // run past the end of a shorter one.
        ASSERT_EQ(c.curve->Keys().size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const Keyframe& got = c.curve->Keys()[i];
            const Keyframe& want = c.keys[i];
            EXPECT_EQ(got.time, want.time);
            EXPECT_EQ(got.value, want.value);
            EXPECT_EQ(got.inTangent, want.inTangent);
            EXPECT_EQ(got.outTangent, want.outTangent);
        }
    }
    EXPECT_EQ(PresetCurves::InOutEase(), PresetCurves::InOutEase()) << "one shared object";
}

TEST(PresetCurves, BezierHelpersClampAndReduceToOnePoint) {
    const glm::vec2 a{0, 0}, b{2, 4}, c{6, 0};
    EXPECT_EQ(PresetCurves::GetBrizerPos(0.5f, a, b), glm::vec2(1, 2));
    // Without the clamp, -3 would extend the line to (-6, -12); the factor is held to 0..1, so the
    // end points come back exactly.
    EXPECT_EQ(PresetCurves::GetBrizerPos(-3.0f, a, b), a);
    EXPECT_EQ(PresetCurves::GetBrizerPos(7.0f, a, b), b);
    const float t = 0.3f;
    // The expanded quadratic form serves as the reference for the repeated reduction. At 0.3 it
    // gives x = 0.84 + 0.54 = 1.38 and y = 1.68.
    const glm::vec2 quadratic = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    const glm::vec2 got = PresetCurves::GetBrizerRecusive(t, {a, b, c});
    EXPECT_NEAR(got.x, quadratic.x, 1e-5);
    EXPECT_NEAR(got.y, quadratic.y, 1e-5);
    EXPECT_EQ(PresetCurves::GetBrizerRecusive(t, {b}), b);
    // With no points there is nothing to reduce, and the zero vector is the defined result.
    EXPECT_EQ(PresetCurves::GetBrizerRecusive(t, {}), glm::vec2(0));
}

}  // namespace
