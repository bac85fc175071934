#pragma once
// World rotation through Euler angles in degrees, interpolated as angles (so 0 to 360 is a
// full turn, not no turn).
#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/basic/SimpleScale.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleRotate : public SimpleScale {
  public:
    using SimpleScale::SimpleScale;

    void OnUpdate(float evaluate) override {
        platform::Transform* t = WritableTarget();
        if (!t) return;
        dummyEuler = Lerp(evaluate);
        t->SetEulerAngles(dummyEuler);
    }

    const glm::vec3& LastEuler() const { return dummyEuler; }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SimpleRotate>(runner, *this);
    }

  private:
    glm::vec3 dummyEuler{0.0f};
};

}  // namespace BaseFeatures::DOAnimations::Basic
