#pragma once
// The shape an animation's curve gives its timeline, picked once at Play: the straight preset is
// the identity and the default ease a smoothstep, both clamped as the curve holds its end values;
// any other curve is evaluated as keyframes.
#include <cstdint>

#include "framework/tweens/AnimationCurve.h"

namespace BaseFeatures {

enum class EaseShape : std::uint8_t { Linear, InOut, Keyed };

struct Ease {
    EaseShape shape = EaseShape::Keyed;
    const AnimationCurve* curve = nullptr;  // kept alive by whoever holds the ease

    // Linear and InOut for any curve whose keys make exactly those shapes over 0..1.
    static Ease For(const AnimationCurve& curve);

    float operator()(float t) const {
        // Clamped as the curve holds its end values, NaN falling to the start; each comparison
        // is one SSE min or max.
        const float low = t > 0.0f ? t : 0.0f;
        const float c = low < 1.0f ? low : 1.0f;
        if (shape == EaseShape::Linear) return c;
        if (shape == EaseShape::InOut) return c * c * (3.0f - 2.0f * c);
        return curve->Evaluate(t);
    }
};

}  // namespace BaseFeatures
