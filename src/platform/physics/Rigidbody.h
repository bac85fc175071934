#pragma once
// A kinematic body: the physics step moves its object by `Velocity` × scaled frame time and
// sweeps its colliders (those on its object and on children without a body of their own) along
// the move, so a fast body cannot pass through a thin trigger between two frames.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform::physics {

class PhysicsWorld;

class Rigidbody final : public Component {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;
    QF_COMPONENT_CLONE(Rigidbody)

    // Units per second in world space.
    const glm::vec3& Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& value) { velocity_ = value; }

    // True once Destroy was called on it, its object or a parent: the step no longer moves it.
    bool IsGone() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    glm::vec3 velocity_{0.0f};
    int worldIndex_ = -1;
};

}  // namespace platform::physics
