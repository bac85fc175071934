/*
 * Forwards the static box queries to the process-wide PhysicsWorld, which checks the input, runs
 * the query and fills the caller's buffer.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

int Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                     const glm::vec3& direction, std::span<RaycastHit> results,
                     const glm::quat& orientation, float maxDistance, int layerMask,
                     QueryTriggerInteraction triggers) {
    // Instance builds the world on first use, so a query made before any collider is registered
    // simply finds nothing and returns 0.
    return PhysicsWorld::Instance().BoxCast(center, halfExtents, direction, results, orientation,
                                            maxDistance, layerMask, triggers);
}

int Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                        std::span<Collider*> results, const glm::quat& orientation, int layerMask,
                        QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().OverlapBox(center, halfExtents, results, orientation, layerMask,
                                               triggers);
}

}  // namespace platform::physics
