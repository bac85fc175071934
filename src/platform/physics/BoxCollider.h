#pragma once
// A box collider: `Center` and `Size` in the object's local space, scaled with the object.
#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

namespace platform::physics {

class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    QF_COMPONENT_CLONE(BoxCollider)

    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& value);
    const glm::vec3& Size() const { return size_; }
    // Negative sizes count as their magnitude.
    void SetSize(const glm::vec3& value);

    LocalBox Box() const override;

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace platform::physics
