#pragma once
// An animation through a list of key nodes. The curve shapes the whole timeline; each segment
// between two nodes is re-normalized to 0..1 by the curve values at its ends. Delay and loops
// work as for every animation, except that the speed is not applied, nothing is written while
// the delay runs, and a looping one does not call back per cycle.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/KeyNode.h"

namespace BaseFeatures::DOAnimations::Advanced {

template <typename Leaf>
struct KeyedKind;

template <typename T>
class AdvancedAnimation : public BaseAnimation {
  public:
    explicit AdvancedAnimation(std::vector<KeyNode<T>> keyFrames_)
        : keyFrames(std::move(keyFrames_)) {}

    std::shared_ptr<BaseAnimation> Play() override;
    // Keyed animations write through the three-argument form only.
    void OnUpdate(float) final {}
    virtual void OnUpdate(float evaluate, const T& startValue, const T& endValue) = 0;

    int Frame() const { return frame; }
    float LastSegmentFactor() const { return dummyEvaluate; }

    // One frame of the keyed timeline of pool entry `entry`; `Leaf` names the class whose write
    // is called directly (this class itself for classes the catalogue does not know).
    template <typename Leaf>
    void StepKeyed(PoolBase& pool, std::size_t entry, float deltaTime);

  protected:
    float StepRate() const override { return 1.0f / duration; }
    void JoinRunner(AnimationRunner& runner) override {
        runner.Pool<KeyedKind<AdvancedAnimation>>().Add(*this);
    }
    // For the catalogue's keyed kinds: their own pool when exactly a `Leaf`.
    template <typename Leaf>
    void JoinKeyedPool(AnimationRunner& runner) {
        const BaseAnimation& animation = *this;
        if (typeid(animation) == typeid(Leaf)) {
            runner.Pool<KeyedKind<Leaf>>().Add(*this);
        } else {
            AdvancedAnimation::JoinRunner(runner);
        }
    }

    std::vector<KeyNode<T>> keyFrames;
    int frame = 0;
    float dummyEvaluate = 0.0f;

  private:
    template <typename Leaf>
    void Write(float evaluate, const T& a, const T& b) {
        if constexpr (std::is_same_v<Leaf, AdvancedAnimation>) {
            OnUpdate(evaluate, a, b);
        } else {
            static_cast<Leaf*>(this)->Leaf::OnUpdate(evaluate, a, b);
        }
    }
    template <typename Leaf>
    void ApplySegment(const Ease& ease, float elapsed);
};

template <typename Leaf>
struct KeyedKind {
    static constexpr bool kOwnTimeline = true;
    struct Track {};
    static void Advance(PoolBase& pool, std::size_t entry, float deltaTime) {
        static_cast<Leaf&>(*pool.TimelineAt(entry).owner)
            .template StepKeyed<Leaf>(pool, entry, deltaTime);
    }
};

template <typename T>
std::shared_ptr<BaseAnimation> AdvancedAnimation<T>::Play() {
    if (!keyFrames.empty()) OnUpdate(0.0f, keyFrames.front().value, keyFrames.front().value);
    return BaseAnimation::Play();
}

template <typename T>
template <typename Leaf>
void AdvancedAnimation<T>::StepKeyed(PoolBase& pool, std::size_t entry, float deltaTime) {
    Timeline& timeline = pool.TimelineAt(entry);
    if (timeline.elapsed < 1.0f) {
        timeline.elapsed += deltaTime * timeline.rate;
        const float elapsed = timeline.elapsed;
        if (elapsed < 0.0f) return;
        if (OnTriggerMethods) Trigger(elapsed);
        const int count = static_cast<int>(keyFrames.size());
        if (frame < count - 1 && elapsed >= keyFrames[static_cast<std::size_t>(frame)].time)
            ++frame;
        ApplySegment<Leaf>(pool.TimelineAt(entry).Ease(), elapsed);  // a trigger may move the pool
        return;
    }
    if (loop < 0) {
        frame = 0;
        timeline.elapsed = 0.0f;
    } else if (loop > 0) {
        frame = 0;
        timeline.elapsed = 0.0f;
        --loop;
    } else if (!isCompleted) {
        InvokeComplete();
        Stop();
    }
}

template <typename T>
template <typename Leaf>
void AdvancedAnimation<T>::ApplySegment(const Ease& ease, float elapsed) {
    if (keyFrames.empty()) return;
    // Before the first segment is reached (a first node after 0, or a single node) the first
    // node's value holds.
    if (frame == 0) {
        dummyEvaluate = 0.0f;
        Write<Leaf>(0.0f, keyFrames.front().value, keyFrames.front().value);
        return;
    }
    const KeyNode<T>& a = keyFrames[static_cast<std::size_t>(frame - 1)];
    const KeyNode<T>& b = keyFrames[static_cast<std::size_t>(frame)];
    const float c0 = ease(a.time);
    const float span = ease(b.time) - c0;
    // A segment the curve does not rise over (equal times, or a curve flat there) jumps to its
    // end value instead of dividing by zero.
    dummyEvaluate = span == 0.0f ? 1.0f : (ease(elapsed) - c0) / span;
    Write<Leaf>(dummyEvaluate, a.value, b.value);
}

}  // namespace BaseFeatures::DOAnimations::Advanced
