/*
 * Lists a body in the physics world while it is enabled and takes it out on disable or
 * destruction.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Leaving.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

// The copy takes the velocity but not the place in the world's list; its index stays -1 until it
// is enabled itself.
Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), velocity_(other.velocity_) {}

Rigidbody::~Rigidbody() {
    if (worldIndex_ >= 0) PhysicsWorld::Instance().Remove(*this);
}

bool Rigidbody::IsGone() const {
    return IsLeaving(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

}  // namespace platform::physics
