/*
 * Keeps an animation's settings and hands them to the pool that steps it. Play applies the
 * starting value and then joins a pool; while one is attached, elapsed time is read from its
 * timeline, and most setters refresh that timeline after storing. Without a pool they change only
 * the fields here. Stop leaves the runner's key registry and the pool, and the trigger and
 * completion paths are written so that user callbacks may replace what is being run.
 */
#include "framework/tweens/BaseAnimation.h"

#include <cassert>
#include <memory>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

const BaseAnimation::StartCurve& BaseAnimation::FindStartCurve() {
    static const StartCurve preset = [] {
        StartCurve start{PresetCurves::InOutEase(), {}};
        start.ease = Ease::For(*start.curve);
        return start;
    }();
    // From here on StartingCurve returns through this pointer and no longer passes the static's
    // initialisation check.
    startCurve_ = &preset;
    return preset;
}

BaseAnimation::~BaseAnimation() = default;

// Reached when shared_from_this throws: with asserts on the program stops here, otherwise the
// error is logged and Play's caller gets null.
std::shared_ptr<BaseAnimation> BaseAnimation::NotShared() {
    assert(false && "animations are made with std::make_shared");
    platform::Debug::LogError("An animation not held by a shared pointer cannot play");
    return nullptr;
}

std::shared_ptr<BaseAnimation> BaseAnimation::Play() {
    return PlayWith(
        GetInstanceID(),
        // UpdateManual(0), with the shape picked when the curve was set
        [this] { OnUpdate(StartFactor()); },
        [this](AnimationRunner& runner) { JoinRunner(runner); });
}

void BaseAnimation::JoinRunner(AnimationRunner& runner) {
    runner.Pool<AnyKind>().Add(*this);
}

float BaseAnimation::ElapsedTime() const {
    return pool_ ? pool_->TimelineAt(entry_).elapsed : elapsedTime;
}

std::size_t BaseAnimation::SubscriptionCount() const {
    return pool_ ? pool_->Plays(entry_) : 0;
}

void BaseAnimation::RefreshTimeline() {
    if (pool_) pool_->Refresh(entry_);
}

void BaseAnimation::LeaveRunner() {
    if (pool_) pool_->MarkDead(entry_);
}

BaseAnimation& BaseAnimation::SetCurve(CurvePtr value) {
    if (!value) {
        platform::Debug::LogWarning("SetCurve: no curve given; the animation keeps its curve");
        return *this;
    }
    curve = std::move(value);
    // Set before the refresh, so that shape and curve already agree when the pool is told.
    shape_ = Ease::For(*curve).shape;
    RefreshTimeline();
    return *this;
}

BaseAnimation& BaseAnimation::SetCurve(const AnimationCurve& value) {
    curve = std::make_shared<const AnimationCurve>(value);
    shape_ = Ease::For(*curve).shape;
    RefreshTimeline();
    return *this;
}

BaseAnimation& BaseAnimation::SetDuration(float value) {
    duration = value;
    RefreshTimeline();
    return *this;
}

BaseAnimation& BaseAnimation::SetSpeed(float value) {
    speed = value;
    RefreshTimeline();
    return *this;
}

BaseAnimation& BaseAnimation::SetDelay(float value) {
    delay = value;
    return *this;
}

BaseAnimation& BaseAnimation::SetLoop(int value) {
    loop = value;
    return *this;
}

BaseAnimation& BaseAnimation::SetUnscaleTime() {
    unscaleTime = true;
    RefreshTimeline();
    return *this;
}

BaseAnimation& BaseAnimation::SetDontDestroy() {
    // The mark is held by the runner under the key, not by this object, so with no live runner the
    // call leaves no trace.
    if (AnimationRunner* runner = AnimationRunner::Live()) runner->SetSurvives(GetInstanceID());
    return *this;
}

BaseAnimation& BaseAnimation::OnComplete(std::function<void()> onCompleted) {
    OnCompleteMethod = std::move(onCompleted);
    // Lets InvokeComplete notice a replacement even when the new callback is empty: a callback
    // calling OnComplete(nullptr) is then not restored.
    ++completeVersion_;
    return *this;
}

BaseAnimation& BaseAnimation::OnEventTrigger(TriggerEventsPtr _triggerEvents) {
    OnTriggerMethods = std::move(_triggerEvents);
    RefreshTimeline();
    return *this;
}

BaseAnimation& BaseAnimation::UpdateManual(float time) {
    OnUpdate(curve->Evaluate(time));
    return *this;
}

void BaseAnimation::Stop() {
    isCompleted = true;
    // Its pool keeps this animation alive until the run is over. The runner's key registry holds
    // it by plain pointer, so it leaves that too, even from a driver about to go.
    if (AnimationRunner* runner = AnimationRunner::Ending()) runner->CleanUp(GetInstanceID());
    LeaveRunner();
}

// Needs a non-null trigger array. An event at 0.5 is skipped at elapsed 0.5 and fires at 0.51.
void BaseAnimation::Trigger(float elapsed) {
    TriggerEventArray* array = OnTriggerMethods.get();
    TriggerEventsPtr held;  // taken on the first firing: an action may replace the array
    for (std::size_t i = 0; i < array->size(); ++i) {
        if (!(*array)[i] || !(elapsed > (*array)[i]->timeEvent)) continue;
        if (!held) held = OnTriggerMethods;
        // Own handle, so the event outlives its action even if that action empties the slot.
        const std::shared_ptr<TriggerEvent> event = (*array)[i];
        if (event->triggerAction) event->triggerAction();
        // The action may have shrunk the array or put another event in this slot; a new event must
        // not be wiped.
        if (i < array->size() && (*array)[i] == event) (*array)[i] = nullptr;
    }
}

void BaseAnimation::InvokeComplete() {
    if (!OnCompleteMethod) return;
    // The callback may drop the last outside reference, kill this animation or replace the
    // callback while it runs.
    const std::shared_ptr<BaseAnimation> keepAlive = weak_from_this().lock();
    // Moved out first, so assigning OnCompleteMethod from inside the callback cannot destroy the
    // function being run.
    std::function<void()> callback = std::move(OnCompleteMethod);
    OnCompleteMethod = nullptr;
    const std::uint32_t version = completeVersion_;
    callback();
    if (completeVersion_ == version) OnCompleteMethod = std::move(callback);
}

}  // namespace BaseFeatures
