#pragma once
// One hit of a sweep query. The pointers are valid until the end of the frame's destroys.
#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

namespace platform::physics {

struct RaycastHit {
    Collider* collider = nullptr;
    // Where the swept box first touches the collider; the sweep's start for a collider that
    // overlapped the box before it moved.
    glm::vec3 point{0.0f};
    // The surface normal at the hit, facing the swept box; against the sweep's direction for a
    // collider that overlapped from the start.
    glm::vec3 normal{0.0f};
    // Along the sweep's direction; 0 for a collider that overlapped from the start.
    float distance = 0.0f;

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace platform::physics
