/*
 * Sizes the library's boxes so that the collision margin lies inside the true half extents.
 */
#include "platform/physics/BulletShapes.h"

#include <algorithm>

namespace platform::physics {

void SetHalfExtents(btBoxShape& shape, const glm::vec3& halfExtents) {
    constexpr float kDefaultMargin = 0.04f;
    const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // A smallest half extent of 0.08 gives a margin of 0.02, 0.16 or more gives 0.04, and zero or
    // less gives 0.
    const float margin = std::max(0.0f, std::min(kDefaultMargin, 0.25f * smallest));
    shape.setMargin(margin);
    shape.setImplicitShapeDimensions(ToBullet(halfExtents) - btVector3(margin, margin, margin));
}

BulletProxy::BulletProxy(const glm::vec3& extents)
    : shape(ToBullet(extents)), halfExtents(extents) {
    SetHalfExtents(shape, extents);
    // The object keeps this address, so a BulletProxy must stay where it was built.
    object.setCollisionShape(&shape);
}

}  // namespace platform::physics
