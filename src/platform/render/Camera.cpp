/*
 * Converts between world space and the screen for perspective cameras and picks the main one.
 * Enabled cameras sit in one shared list of plain pointers, filled by `OnEnable` and emptied by
 * `OnDisable`, and `Main` searches it in the order of enabling. The two point conversions are
 * inverses built on the same half extents, so a change to one needs the same change in the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Screen.h"

namespace platform::render {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

glm::mat4 Camera::ViewMatrix() const {
    // The camera looks down its +Z, so flip Z into the GL convention.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * transform().WorldToLocalMatrix();
}

float Camera::aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // On the view axis the projection is a plain perspective divide: scale the pixel's offset
    // from the centre by the half extent of the view at that distance.
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // With a 60 degree view at distance 10 this is 10 * tan(30°), about 5.77. On a 1920x1080
    // screen the half width is then about 10.26, and pixel (1920, 540) maps to local (10.26, 0,
    // 10).
    const float halfHeight = screen.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * w / h;
    const glm::vec3 local{(screen.x / w * 2.0f - 1.0f) * halfWidth,
                          (screen.y / h * 2.0f - 1.0f) * halfHeight, screen.z};
    return transform().TransformPoint(local);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = transform().InverseTransformPoint(world);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float halfHeight = local.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    // In the camera's own plane the divide below would blow up, so the screen centre stands in.
    // Behind the camera the half extents turn negative and the point is mirrored about the centre;
    // only the negative z tells it apart.
    if (std::abs(halfHeight) < 1e-9f) return {w * 0.5f, h * 0.5f, local.z};
    const float halfWidth = halfHeight * w / h;
    return {(local.x / halfWidth * 0.5f + 0.5f) * w, (local.y / halfHeight * 0.5f + 0.5f) * h,
            local.z};
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    // A tagged camera wins at once, even after untagged ones. The result is null when no camera is
    // active.
    for (Camera* c : Cameras()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    auto& list = Cameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace platform::render
