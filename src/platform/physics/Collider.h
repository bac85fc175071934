#pragma once
// A collision volume on a game object. It is in the physics world while it is enabled on an
// object active in the hierarchy, and follows that object's transform (world position, rotation
// and lossy scale) at every physics step. A trigger reports contacts and blocks nothing; a solid
// collider is hit by queries like a trigger but only a trigger makes a contact call.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform::physics {

class Rigidbody;
class PhysicsWorld;
struct BulletProxy;

// A box in the object's local space, before the object's scale.
struct LocalBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
};

class Collider : public Component {
  public:
    Collider();
    // Copies the settings; the copy joins the world when it is enabled.
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    const std::string& Tag() const;
    // The body moving this collider: the nearest one on its object or a parent; null if none.
    Rigidbody* AttachedRigidbody() const;

    // Registered, and its object is not on its way out: queries and contacts see it.
    bool InWorld() const;
    // True once Destroy was called on the component, its object or a parent of its object.
    bool IsGone() const;

    virtual LocalBox Box() const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape settings changed: a registered collider takes them at once, not at the next step.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    std::unique_ptr<BulletProxy> proxy_;  // set while registered
    int worldIndex_ = -1;
};

}  // namespace platform::physics
