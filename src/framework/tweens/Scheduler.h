#pragma once
// A timer on the tween driver: nothing to animate, only the completion callback after
// `duration` seconds (or after every cycle when looping).
#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"

namespace BaseFeatures {

class Scheduler : public BaseAnimation {
  public:
    explicit Scheduler(int instanceID) : _instanceID(instanceID) {}

    void OnUpdate(float) override {}
    int GetInstanceID() const override { return _instanceID; }

  protected:
    void JoinRunner(AnimationRunner& runner) override { JoinOwnDataPool<Scheduler>(runner, *this); }

  private:
    int _instanceID;
};

}  // namespace BaseFeatures
