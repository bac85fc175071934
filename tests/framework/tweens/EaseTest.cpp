/*
 * Compares Ease with the curve it was made from. Ease::For must recognise a straight line or an
 * ease from (0, 0) to (1, 1), preset or made by hand, and class the other curves here as Keyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/tweens/Ease.h"
#include "framework/tweens/PresetCurves.h"

namespace {

using BaseFeatures::AnimationCurve;
using BaseFeatures::Ease;
using BaseFeatures::EaseShape;
using BaseFeatures::PresetCurves;

// The closed forms stand in for the curve itself, so they must agree with it everywhere,
// outside 0..1 and at NaN included.
TEST(Ease, ClosedFormsAgreeWithTheCurvesTheyReplace) {
    struct Case {
        std::string name;
        AnimationCurve curve;
        EaseShape shape;
    };
    const Case cases[] = {
        {"linear preset", *PresetCurves::Linear(), EaseShape::Linear},
        {"ease preset", *PresetCurves::InOutEase(), EaseShape::InOut},
        {"linear made by hand", AnimationCurve::Linear(0, 0, 1, 1), EaseShape::Linear},
        {"ease made by hand", AnimationCurve::EaseInOut(0, 0, 1, 1), EaseShape::InOut},
        {"linear to 1.5", AnimationCurve::Linear(0, 0, 1, 1.5f), EaseShape::Keyed},
        {"bounce", *PresetCurves::InOutBounce(), EaseShape::Keyed},
    };
    for (const Case& c : cases) {
        const Ease ease = Ease::For(c.curve);
        EXPECT_EQ(ease.shape, c.shape) << c.name;
        // Steps of 1/128 are exact in binary, so the loop lands on 0 and 1 themselves and on both
        // outer limits.
        for (float t = -0.5f; t <= 1.5f; t += 1.0f / 128.0f)
            EXPECT_NEAR(ease(t), c.curve.Evaluate(t), 1e-6) << c.name << " at " << t;
        // NaN never equals NaN, so this passes only if both sides turn a NaN time into the same
        // ordinary number.
        EXPECT_EQ(ease(NAN), c.curve.Evaluate(NAN)) << c.name;
        EXPECT_EQ(ease(INFINITY), c.curve.Evaluate(INFINITY)) << c.name;
    }
}

}  // namespace
