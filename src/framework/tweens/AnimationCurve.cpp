/*
 * Builds two-key curves and evaluates a curve by finding the segment around a time and blending
 * its end values and tangents. MeasureSegments runs at construction, so inverseWidths_[i] belongs
 * to the segment from key i to key i + 1.
 */
#include "framework/tweens/AnimationCurve.h"

namespace BaseFeatures {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

void AnimationCurve::MeasureSegments() {
    inverseWidths_.clear();
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const float w = keys_[i].time - keys_[i - 1].time;
        inverseWidths_.push_back(w > 0.0f ? 1.0f / w : 0.0f);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // Written so that NaN falls to the first key instead of reaching the search.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // The last key lies past `time`, which ends the search. With key times 0, 1, 1, 2 and time 1,
    // b stops at 3, so the later of the two equal keys starts the segment.
    std::size_t b = 1;
    while (keys_[b].time <= time) ++b;
    const Keyframe& ka = keys_[b - 1];
    const Keyframe& kb = keys_[b];

    const float w = kb.time - ka.time;
    // The search stops at the first key past `time`, so this segment has a width.
    const float s = (time - ka.time) * inverseWidths_[b - 1];
    // Tangents are slopes per unit of time, hence the factor w. EaseInOut from (0, 0) to (2, 10)
    // at time 0.5 gives s = 0.25, an end weight of 0.15625 and the value 1.5625.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * ka.value + (s3 - 2.0f * s2 + s) * w * ka.outTangent +
           (-2.0f * s3 + 3.0f * s2) * kb.value + (s3 - s2) * w * kb.inTangent;
}

}  // namespace BaseFeatures
