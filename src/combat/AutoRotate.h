#pragma once
// Spins a decorative object about its own axes.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace QuorvaneFighter::Scripts::Gameplay {

class AutoRotate : public platform::Component {
  public:
    AutoRotate() = default;
    AutoRotate(const AutoRotate&) = default;
    QF_COMPONENT_CLONE(AutoRotate)

    glm::vec3 RotateSpeed{0.0f};  // degrees per second about x, y and z

    void Update() override;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
