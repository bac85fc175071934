#pragma once
// A keyframe curve: keys in increasing time, cubic Hermite between neighbours, the first value
// held before the first key and the last after the last. Curves are immutable once built and
// shared between animations, so they travel as shared pointers to const. Each segment keeps the
// inverse of its width, so evaluating divides nothing.
#include <initializer_list>
#include <memory>
#include <vector>

namespace BaseFeatures {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { MeasureSegments(); }
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
        MeasureSegments();
    }

    // Straight line through both points: both slopes equal the line's.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat slopes at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }

  private:
    void MeasureSegments();

    std::vector<Keyframe> keys_;
    std::vector<float> inverseWidths_;  // one per segment; 0 where two keys share a time
};

using CurvePtr = std::shared_ptr<const AnimationCurve>;

}  // namespace BaseFeatures
