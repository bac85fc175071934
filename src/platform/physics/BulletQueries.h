#pragma once
// The two queries everything else is built from: what a box overlaps where it stands, and what it
// touches moving from one pose to another.
#include <vector>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/RaycastHit.h"

namespace platform::physics {

struct QueryFilter {
    int layerMask = ~0;
    bool includeTriggers = true;
    // Colliders of this object and its children are left out (a body never meets itself).
    const Transform* ignoreUnder = nullptr;
};

bool Passes(const Collider& collider, const QueryFilter& filter);

// Appends every collider the probe's box overlaps or touches; the probe need not be in the world.
void CollectOverlaps(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                     std::vector<Collider*>& out);

// Appends a hit for every collider the box meets on the way from `from` to `to`, `length` apart.
// A collider met already at the start may or may not be among them: callers that care add the
// start's overlaps themselves.
void CollectSweepHits(btCollisionWorld& world, const btBoxShape& box, const btTransform& from,
                      const btTransform& to, float length, const QueryFilter& filter,
                      std::vector<RaycastHit>& out);

}  // namespace platform::physics
