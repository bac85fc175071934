/*
 * Recognises two-key curves that a closed formula can replace, by exact float comparison; whatever
 * else comes in stays Keyed.
 */
#include "framework/tweens/Ease.h"

namespace BaseFeatures {

Ease Ease::For(const AnimationCurve& curve) {
    const auto& keys = curve.Keys();
    if (keys.size() == 2) {
        const Keyframe& a = keys[0];
        const Keyframe& b = keys[1];
        // Only the tangents facing each other are compared below; a's inTangent and b's outTangent
        // play no part.
        const bool unitSpan =
            a.time == 0.0f && a.value == 0.0f && b.time == 1.0f && b.value == 1.0f;
        if (unitSpan && a.outTangent == 1.0f && b.inTangent == 1.0f)
            return {EaseShape::Linear, &curve};
        if (unitSpan && a.outTangent == 0.0f && b.inTangent == 0.0f)
            return {EaseShape::InOut, &curve};
    }
    return {EaseShape::Keyed, &curve};
}

}  // namespace BaseFeatures
