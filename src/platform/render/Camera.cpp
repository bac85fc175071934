#include "platform/render/Camera.h"

#include <algorithm>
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

Camera* Camera::Main() {
    Camera* first = nullptr;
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
