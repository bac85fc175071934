#pragma once
// The entry points to the tween engine: scheduled calls, float progressions, kills and the
// factories of every animation kind. Keys: tweens and progressions register under the instance
// id of their target's game object; schedules under the id of the very object passed, so a
// component that schedules cancels with itself and DOKill on it leaves its schedules alone.
#include <functional>
#include <memory>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/ChangeFloat.h"
#include "framework/tweens/Scheduler.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace BaseFeatures {

class AnimationExtensions {
  public:
    // ---- scheduling and killing ----
    static std::shared_ptr<Scheduler> DOSchedule(const platform::Object& procedureKeeper,
                                                 std::function<void()> method, float time);
    static std::shared_ptr<Scheduler> DOSchedule(int idProcedure, std::function<void()> method,
                                                 float time);
    // Runs `method` at the end of every cycle until the key is killed.
    static std::shared_ptr<Scheduler> DOScheduleLoop(const platform::Object& procedureKeeper,
                                                     std::function<void()> method, float time);
    static void CancelSchedule(const platform::Object& root);
    // Not played: chain settings, then Play or Play(start, end).
    static std::shared_ptr<ChangeFloat> DOFloatProgression(const platform::Component& root,
                                                           float start, float end,
                                                           std::function<void(float)> callback);
    static void DOKill(const platform::Component& root);
    static void DOKill(int instanceID);
    static void DOKillAll(const platform::Component& root);
};

}  // namespace BaseFeatures
