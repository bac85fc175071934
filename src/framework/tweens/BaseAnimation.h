#pragma once
// An animation drives one value of one target over a normalized time 0..1 shaped by a curve. It
// registers under an integer key (the instance id of the object it belongs to) so that every
// animation of an object can be killed at once. Setters only store their value; it takes effect
// from Play on (a setter on a playing animation also reaches its running timeline). Animations
// live in shared pointers: a playing one holds itself for the runner, whose pools name it by
// plain pointer; callers may keep their own. An animation reaches the runner, never the driver.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/tweens/AnimationCurve.h"
#include "framework/tweens/Ease.h"
#include "framework/tweens/TriggerEvent.h"

namespace BaseFeatures {

class AnimationRunner;
class PoolBase;

class BaseAnimation : public std::enable_shared_from_this<BaseAnimation> {
  public:
    BaseAnimation() : BaseAnimation(StartingCurve()) {}
    BaseAnimation(const BaseAnimation&) = delete;
    BaseAnimation& operator=(const BaseAnimation&) = delete;
    virtual ~BaseAnimation();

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
    float ElapsedTime() const;
    bool UnscaleTime() const { return unscaleTime; }
    const TriggerEventsPtr& TriggerMethods() const { return OnTriggerMethods; }
    // How many times the driver steps it a frame: once per Play since it last stopped.
    std::size_t SubscriptionCount() const;

  protected:
    // Play's frame, for the kinds that apply their start and join their pool without a virtual
    // call: `applyStart()` writes the value at 0 (and may stop the animation: a hidden target),
    // then, unless it did, the animation registers under `key` and `join(runner)` puts it into
    // its pool on a first Play. Defined with the runner.
    template <typename ApplyStart, typename Join>
    [[gnu::always_inline]] std::shared_ptr<BaseAnimation> PlayWith(int key, ApplyStart&& applyStart,
                                                                   Join&& join);

    // Puts the played animation into the pool of its kind. Kinds the pools know override this;
    // any other class steps through its OnUpdate.
    virtual void JoinRunner(AnimationRunner& runner);
    // Normalized time a second of frame time adds.
    virtual float StepRate() const { return speed / duration; }
    // The curve's factor at 0, with the shape picked when the curve was set.
    float StartFactor() const { return Shape()(0.0f); }
    // The curve with the shape picked when it was set.
    Ease Shape() const { return {shape_, curve.get()}; }
    // Fires every due trigger (strictly past `elapsed`) and clears it from the array.
    void Trigger(float elapsed);
    // Runs the completion callback, keeping it unless the callback replaced it.
    void InvokeComplete();
    // Takes the settings to the running timeline after a setter.
    void RefreshTimeline();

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
    EaseShape shape_;  // the curve's, picked when the curve is set; here it fills a gap

    friend class PoolBase;
    friend class AnimationRunner;
    friend class AnimationKeyIndex;

    // Marks its pool entry dead; the runner's kill and clean-up paths.
    void LeaveRunner();
    // This animation's own handle, or nullptr (logged) when no shared pointer holds it.
    std::shared_ptr<BaseAnimation> SelfForPlay() {
        try {
            return shared_from_this();
        } catch (const std::bad_weak_ptr&) {
            return NotShared();
        }
    }
    static std::shared_ptr<BaseAnimation> NotShared();

    // Every animation starts on the default curve; it and its shape are found once, and after
    // that a new animation copies them without asking whether they were.
    struct StartCurve {
        CurvePtr curve;
        Ease ease;
    };
    static const StartCurve& StartingCurve() {
        if (const StartCurve* found = startCurve_) [[likely]]
            return *found;
        return FindStartCurve();
    }
    static const StartCurve& FindStartCurve();
    explicit BaseAnimation(const StartCurve& start)
        : curve(start.curve), shape_(start.ease.shape) {}
    inline static const StartCurve* startCurve_ = nullptr;

    // Packed so that the catalogue's moves and scales, with their handle's count, fill four
    // cache lines.
    PoolBase* pool_ = nullptr;  // the pool stepping it, while it plays; elapsed time lives there
    std::uint32_t entry_ = 0;
    std::uint32_t completeVersion_ = 0;
    std::shared_ptr<BaseAnimation> heldByRunner_;  // itself, while the runner steps it
    // Its link in the runner's key index: the next animation of its key, the Plays it stands
    // there for (0: not registered) and the key.
    BaseAnimation* keyNext_ = nullptr;
    std::uint32_t keyPlays_ = 0;
    int keyIndexed_ = 0;
    std::uint32_t entries_ = 0;  // pool entries naming it, dead ones included
};

using AnimationPtr = std::shared_ptr<BaseAnimation>;

}  // namespace BaseFeatures
