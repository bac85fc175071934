/*
 * Ties a collider's place in the physics world to its enable and disable callbacks, and passes
 * shape changes on while it is registered. A set proxy_ is the mark of being registered.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Leaving.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

Collider::Collider() = default;

// proxy_ and worldIndex_ keep their defaults, so the copy starts unregistered even when the source
// is in the world.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

// The derived part is already destroyed here, so Remove must not call Box().
Collider::~Collider() {
    // Normally gone already through OnDisable; this covers a collider freed without its callbacks.
    if (proxy_) PhysicsWorld::Instance().Remove(*this);
}

const std::string& Collider::Tag() const {
    return gameObject().Tag();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Searched anew on each call, so a collider moved under another parent finds its new body.
    return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::IsGone() const {
    return IsLeaving(*this);
}

bool Collider::InWorld() const {
    return proxy_ && !IsGone();
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::ShapeChanged() {
    if (proxy_) PhysicsWorld::Instance().Sync(*this);
}

}  // namespace platform::physics
