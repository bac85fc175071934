#pragma once
// A perspective camera. With a post material every frame it draws is copied to the screen
// through that material (floats, vectors and keywords of the post shader).
#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace platform::render {

class Camera : public Component {
  public:
    QF_COMPONENT_CLONE(Camera)

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 200.0f;
    Color backgroundColor{0.08f, 0.09f, 0.2f, 1.0f};
    int depth = 0;
    MaterialPtr postMaterial;

    // Width over height of what it draws into: the game's viewport.
    float aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Screen pixels of the game's viewport (origin bottom-left) with z the distance in front of
    // the camera along its view axis, to the world and back.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* Main();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::render
