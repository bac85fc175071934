#pragma once
// Queries against the colliders in the world, as they stood at the last physics step (or when
// they were enabled or reshaped since). Results go into the caller's buffer, nearest first; a
// buffer too small keeps the nearest hits. Colliders whose object is inactive or on its way out
// are never reported.
#include <limits>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform::physics {

enum class QueryTriggerInteraction { Collide = 0, Ignore = 1 };

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Sweeps a box (centre, half extents, orientation) along `direction` up to `maxDistance` and
    // writes each collider it touches once, with the nearest contact. Colliders the box overlaps
    // at its start count at distance 0. An endless sweep stops after 10 km. Returns how many were
    // written.
    static int BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                       const glm::vec3& direction, std::span<RaycastHit> results,
                       const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                       float maxDistance = kInfinity, int layerMask = LayerMask::kEverything,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // The colliders overlapping a box, nearest centre first. Returns how many were written.
    static int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                          std::span<Collider*> results,
                          const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                          int layerMask = LayerMask::kEverything,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};

}  // namespace platform::physics
