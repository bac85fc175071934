#pragma once
// What a registered collider keeps in the collision library, and the conversions to it. Only the
// physics folder includes this; the rest of the engine never sees a library type.
#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform::physics {

inline btVector3 ToBullet(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(static_cast<float>(v.x()), static_cast<float>(v.y()),
                     static_cast<float>(v.z()));
}
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(position));
}

// Resizes a box in place. The library keeps a collision margin inside the box; it is kept well
// under the smallest half extent so thin boxes keep their true size.
void SetHalfExtents(btBoxShape& shape, const glm::vec3& halfExtents);

struct BulletProxy {
    explicit BulletProxy(const glm::vec3& halfExtents);

    btBoxShape shape;
    btCollisionObject object;
    // The pose last written, so an unmoved collider costs no tree update.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f};
};

}  // namespace platform::physics
