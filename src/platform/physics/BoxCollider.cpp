/*
 * Keeps a box's centre and full size, tells the base class after each change, and hands out half
 * extents: a size of 2 gives 1.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace platform::physics {

void BoxCollider::SetCenter(const glm::vec3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& value) {
    size_ = glm::abs(value);
    ShapeChanged();
}

LocalBox BoxCollider::Box() const {
    return LocalBox{center_, size_ * 0.5f};
}

}  // namespace platform::physics
