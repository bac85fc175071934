/*
 * Builds scheduled calls and float progressions, and passes kills on to the driver. Schedules are
 * started here before they are returned, while a progression is left for the caller to play. The
 * id given at creation is the one a later kill must use.
 */
#include "framework/tweens/AnimationExtensions.h"

#include "framework/tweens/AnimationAllocator.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/core/GameObject.h"

namespace BaseFeatures {

std::shared_ptr<Scheduler> AnimationExtensions::DOSchedule(const platform::Object& procedureKeeper,
                                                           std::function<void()> method,
                                                           float time) {
    return DOSchedule(procedureKeeper.GetInstanceID(), std::move(method), time);
}

std::shared_ptr<Scheduler> AnimationExtensions::DOSchedule(int idProcedure,
                                                           std::function<void()> method,
                                                           float time) {
    auto scheduler = MakeAnimation<Scheduler>(idProcedure);
    // Duration and callback are in place before Play starts the schedule.
    scheduler->SetDuration(time).OnComplete(std::move(method));
    scheduler->Play();
    return scheduler;
}

std::shared_ptr<Scheduler> AnimationExtensions::DOScheduleLoop(
    const platform::Object& procedureKeeper, std::function<void()> method, float time) {
    auto scheduler = MakeAnimation<Scheduler>(procedureKeeper.GetInstanceID());
    scheduler->SetDuration(time).SetLoop(-1).OnComplete(std::move(method));
    scheduler->Play();
    return scheduler;
}

void AnimationExtensions::CancelSchedule(const platform::Object& root) {
    // Passes the id itself: the component overload of DOKill would switch to the game object's id
    // and miss a schedule keyed by the component.
    DOKill(root.GetInstanceID());
}

std::shared_ptr<ChangeFloat> AnimationExtensions::DOFloatProgression(
    const platform::Component& root, float start, float end, std::function<void(float)> callback) {
    // Keyed by the game object, so DOKill on any of its components reaches the progression.
    auto progression = MakeAnimation<ChangeFloat>(root.gameObject().GetInstanceID(), start, end);
    progression->SetUpdateCallback(std::move(callback));
    return progression;
}

void AnimationExtensions::DOKill(const platform::Component& root) {
    DOKill(root.gameObject().GetInstanceID());
}

void AnimationExtensions::DOKill(int instanceID) {
    // Asks Singleton rather than Driver, so a kill with no live driver does nothing instead of
    // creating one.
    if (AnimationBehaviour* driver = AnimationBehaviour::Singleton())
        driver->KillAnimation(instanceID);
}

void AnimationExtensions::DOKillAll(const platform::Component&) {
    // The component passed plays no part: the kill covers all keys but those marked to survive.
    if (AnimationBehaviour* driver = AnimationBehaviour::Singleton()) driver->KillAll();
}

}  // namespace BaseFeatures
