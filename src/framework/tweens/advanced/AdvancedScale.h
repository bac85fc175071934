/*
 * Three keyed animations that share one target reference, one key and one constructor, and differ
 * in the transform property they write. The base step picks the segment and passes its two node
 * values and a factor to OnUpdate, which looks the target up again and writes nothing once it is
 * gone. Each class names itself in JoinRunner to get a pool that calls its write directly; a
 * further subclass fails that exact type check and is stepped through the virtual call.
 */
#pragma once
// Keyed local scale; also the base of the other keyed transform animations.
#include <glm/vec3.hpp>

#include "framework/tweens/advanced/AdvancedAnimation.h"
#include "platform/core/Transform.h"

namespace BaseFeatures::DOAnimations::Advanced {

class AdvancedScale : public AdvancedAnimation<glm::vec3> {
  public:
    AdvancedScale(platform::Transform& target, std::vector<KeyNode<glm::vec3>> keyFrames_)
        : AdvancedAnimation(std::move(keyFrames_)),
          m_transform(&target),
          key_(target.gameObject().GetInstanceID()) {}

    using AdvancedAnimation::OnUpdate;
    // The factor is not clamped: 1.1 takes a scale from 1 to 2 past its end, to 2.1.
    void OnUpdate(float evaluate, const glm::vec3& a, const glm::vec3& b) override {
        if (platform::Transform* t = m_transform.Get()) t->SetLocalScale(a + (b - a) * evaluate);
    }
    int GetInstanceID() const override { return key_; }

  protected:
    void JoinRunner(AnimationRunner& runner) override { JoinKeyedPool<AdvancedScale>(runner); }

    platform::ObjectRef<platform::Transform> m_transform;

  private:
    int key_;
};

// Keyed world position.
class AdvancedMove : public AdvancedScale {
  public:
    using AdvancedScale::AdvancedScale;
    using AdvancedScale::OnUpdate;
    void OnUpdate(float evaluate, const glm::vec3& a, const glm::vec3& b) override {
        if (platform::Transform* t = m_transform.Get()) t->SetPosition(a + (b - a) * evaluate);
    }

  protected:
    void JoinRunner(AnimationRunner& runner) override { JoinKeyedPool<AdvancedMove>(runner); }
};

// Keyed world rotation through Euler angles in degrees.
class AdvancedRotate : public AdvancedScale {
  public:
    using AdvancedScale::AdvancedScale;
    using AdvancedScale::OnUpdate;
    void OnUpdate(float evaluate, const glm::vec3& a, const glm::vec3& b) override {
        platform::Transform* t = m_transform.Get();
        if (!t) return;
        // Blends each angle as a plain number, not along the shorter arc: 350 to 10 at 0.5 gives
        // 180, not 0.
        dummyEuler = a + (b - a) * evaluate;
        t->SetEulerAngles(dummyEuler);
    }

  protected:
    void JoinRunner(AnimationRunner& runner) override { JoinKeyedPool<AdvancedRotate>(runner); }

  private:
    glm::vec3 dummyEuler{0.0f};
};

}  // namespace BaseFeatures::DOAnimations::Advanced
