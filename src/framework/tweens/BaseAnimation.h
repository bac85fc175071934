#pragma once
// An animation drives one value of one target over a normalized time 0..1 shaped by a curve. It
// registers under an integer key (the instance id of the object it belongs to) so that every
// animation of an object can be killed at once. Setters only store their value; it takes effect
// from Play on. Animations live in shared pointers: the driver holds the playing ones, callers
// may keep their own.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/tweens/AnimationCurve.h"
#include "framework/tweens/SubscriptionSlots.h"
#include "framework/tweens/TriggerEvent.h"

namespace BaseFeatures {

class BaseAnimation : public std::enable_shared_from_this<BaseAnimation> {
  public:
    BaseAnimation();
    BaseAnimation(const BaseAnimation&) = delete;
    BaseAnimation& operator=(const BaseAnimation&) = delete;
    virtual ~BaseAnimation();

    // The per-frame step the driver runs.
    virtual void UpdateOnBehaviour();
    // Applies the interpolation factor to the target.
    virtual void OnUpdate(float evaluate) = 0;
    virtual int GetInstanceID() const = 0;
    // Starts from the beginning (after the delay). Playing twice registers twice.
    virtual std::shared_ptr<BaseAnimation> Play();

    BaseAnimation& SetCurve(CurvePtr value);
    BaseAnimation& SetCurve(const AnimationCurve& value);
    BaseAnimation& SetDuration(float value);
    BaseAnimation& SetSpeed(float value);
    // In cycles of the animation's own duration, not in seconds.
    BaseAnimation& SetDelay(float value);
    // Further cycles after the first; negative: forever.
    BaseAnimation& SetLoop(int value);
    BaseAnimation& SetUnscaleTime();
    // Acts at once: this animation's key survives KillAll and scene unloads from now on.
    BaseAnimation& SetDontDestroy();
    BaseAnimation& OnComplete(std::function<void()> onCompleted);
    BaseAnimation& OnEventTrigger(TriggerEventsPtr _triggerEvents);
    BaseAnimation& UpdateManual(float time);

    // Completed and unregistered; no callback, the target stays where it is.
    void Stop();
    bool IsPlaying() const { return !isCompleted; }

    const CurvePtr& Curve() const { return curve; }
    float Duration() const { return duration; }
    float Speed() const { return speed; }
    float Delay() const { return delay; }
    int Loop() const { return loop; }
    float ElapsedTime() const { return elapsedTime; }
    bool UnscaleTime() const { return unscaleTime; }
    const TriggerEventsPtr& TriggerMethods() const { return OnTriggerMethods; }
    std::size_t SubscriptionCount() const { return slots_.Count(); }

  protected:
    // The frame time this animation steps with: real or scaled as unscaleTime says.
    float FrameDeltaTime() const;
    // Fires every due trigger (strictly past its time) and clears it from the array.
    void Trigger();
    // Runs the completion callback, keeping it unless the callback replaced it.
    void InvokeComplete();
    void ReleaseUpdateOnBehaviour();

    CurvePtr curve;
    float duration = 1.0f;
    float speed = 1.0f;
    float delay = 0.0f;
    int loop = 0;
    std::function<void()> OnCompleteMethod;
    TriggerEventsPtr OnTriggerMethods;
    float elapsedTime = 0.0f;
    bool isCompleted = true;
    bool unscaleTime = false;

  private:
    friend class AnimationStepList;

    SubscriptionSlots slots_;
    std::uint32_t completeVersion_ = 0;
};

using AnimationPtr = std::shared_ptr<BaseAnimation>;

}  // namespace BaseFeatures
