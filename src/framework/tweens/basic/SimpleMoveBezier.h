#pragma once
// World position along a quadratic (3 points) or cubic (4 points) Bezier curve.
#include <vector>

#include <glm/vec3.hpp>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/Transform.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleMoveBezier : public BaseAnimation {
  public:
    SimpleMoveBezier(platform::Transform& target, std::vector<glm::vec3> points_);

    void OnUpdate(float evaluate) override;
    int GetInstanceID() const override { return key_; }

    // Leaves the target's x alone, so y and z follow the curve while x is driven elsewhere.
    SimpleMoveBezier& NotUpdateX() {
        isNotUpdateX = true;
        return *this;
    }

    // The curve point at `t`; logs and gives the origin for a count other than 3 or 4.
    static glm::vec3 BezierPoint(const std::vector<glm::vec3>& points, float t);

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SimpleMoveBezier>(runner, *this);
    }

  private:
    platform::ObjectRef<platform::Transform> m_transform;
    std::vector<glm::vec3> points;
    glm::vec3 nextPoint{0.0f};
    glm::vec3 positionCached{0.0f};
    bool isNotUpdateX = false;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Basic
