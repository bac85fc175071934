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
        if (shape == EaseShape::Keyed) return curve->Evaluate(t);
        // Written so that NaN falls to the start, as the curve does.
        if (!(t > 0.0f)) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return shape == EaseShape::Linear ? t : t * t * (3.0f - 2.0f * t);
    }
};

}  // namespace BaseFeatures
