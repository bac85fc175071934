#pragma once
// An animation through a list of key nodes. The curve shapes the whole timeline; each segment
// between two nodes is re-normalized to 0..1 by the curve values at its ends. Delay and loops
// work as for every animation, except that the speed is not applied, nothing is written while
// the delay runs, and a looping one does not call back per cycle.
#include <memory>
#include <vector>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/KeyNode.h"

namespace BaseFeatures::DOAnimations::Advanced {

template <typename T>
class AdvancedAnimation : public BaseAnimation {
  public:
    explicit AdvancedAnimation(std::vector<KeyNode<T>> keyFrames_)
        : keyFrames(std::move(keyFrames_)) {}

    void UpdateOnBehaviour() override;
    std::shared_ptr<BaseAnimation> Play() override;
    // Keyed animations write through the three-argument form only.
    void OnUpdate(float) final {}
    virtual void OnUpdate(float evaluate, const T& startValue, const T& endValue) = 0;

    int Frame() const { return frame; }
    float LastSegmentFactor() const { return dummyEvaluate; }

  protected:
    std::vector<KeyNode<T>> keyFrames;
    int frame = 0;
    float dummyEvaluate = 0.0f;

  private:
    void ApplySegment();
};

template <typename T>
std::shared_ptr<BaseAnimation> AdvancedAnimation<T>::Play() {
    if (!keyFrames.empty()) OnUpdate(0.0f, keyFrames.front().value, keyFrames.front().value);
    return BaseAnimation::Play();
}

template <typename T>
void AdvancedAnimation<T>::UpdateOnBehaviour() {
    if (elapsedTime < 1.0f) {
        elapsedTime += FrameDeltaTime() / duration;
        if (elapsedTime < 0.0f) return;
        if (OnTriggerMethods) Trigger();
        const int count = static_cast<int>(keyFrames.size());
        if (frame < count - 1 && elapsedTime >= keyFrames[static_cast<std::size_t>(frame)].time)
            ++frame;
        ApplySegment();
        return;
    }
    if (loop < 0) {
        frame = 0;
        elapsedTime = 0.0f;
    } else if (loop > 0) {
        frame = 0;
        elapsedTime = 0.0f;
        --loop;
    } else if (!isCompleted) {
        InvokeComplete();
        Stop();
    }
}

template <typename T>
void AdvancedAnimation<T>::ApplySegment() {
    if (keyFrames.empty()) return;
    // Before the first segment is reached (a first node after 0, or a single node) the first
    // node's value holds.
    if (frame == 0) {
        dummyEvaluate = 0.0f;
        OnUpdate(0.0f, keyFrames.front().value, keyFrames.front().value);
        return;
    }
    const KeyNode<T>& a = keyFrames[static_cast<std::size_t>(frame - 1)];
    const KeyNode<T>& b = keyFrames[static_cast<std::size_t>(frame)];
    const float c0 = curve->Evaluate(a.time);
    const float span = curve->Evaluate(b.time) - c0;
    // A segment the curve does not rise over (equal times, or a curve flat there) jumps to its
    // end value instead of dividing by zero.
    dummyEvaluate = span == 0.0f ? 1.0f : (curve->Evaluate(elapsedTime) - c0) / span;
    OnUpdate(dummyEvaluate, a.value, b.value);
}

}  // namespace BaseFeatures::DOAnimations::Advanced
