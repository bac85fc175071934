#include "screens/crates/ModelOnAnchor.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectWorld.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {
// Overlay canvases have no plane of their own; their models stand this far in front of the
// camera, well before the scene's fog begins.
constexpr float kOverlayModelDistance = 3.0f;
}  // namespace

bool StandOnAnchor(platform::Transform& model, const platform::ui::RectTransform& anchor,
                   const ModelPose& pose) {
    const platform::ui::Canvas* canvas = platform::ui::Canvas::RootOf(anchor.gameObject());
    const platform::render::Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!camera) return false;
    const float d = canvas->renderMode == platform::ui::Canvas::RenderMode::ScreenSpaceCamera
                        ? canvas->planeDistance
                        : kOverlayModelDistance;
    const glm::vec3 bottom = platform::ui::RectPointToWorld(anchor, {0.5f, 0}, *camera, d);
    const glm::vec3 top = platform::ui::RectPointToWorld(anchor, {0.5f, 1}, *camera, d);
    const float height = glm::distance(bottom, top) * pose.sizeOfAnchor;
    // The models stand on their root: its base goes where the model comes out centred.
    const float base = 0.5f - pose.sizeOfAnchor * 0.5f;
    model.SetPosition(platform::ui::RectPointToWorld(anchor, {0.5f, base}, *camera, d));
    // The scale is a world size: undo whatever the model's parents scale by.
    glm::vec3 parentScale(1);
    if (const platform::Transform* parent = model.Parent()) parentScale = parent->LossyScale();
    if (glm::min(glm::min(parentScale.x, parentScale.y), parentScale.z) <= 1e-6f) return false;
    model.SetLocalScale(glm::vec3(height) / parentScale);
    // Turned about its own upright first, then tipped about the camera's horizontal, so the
    // model never rolls sideways.
    model.SetRotation(camera->transform().Rotation() *
                      platform::QuaternionFromEuler({-pose.tilt, 0, 0}) *
                      platform::QuaternionFromEuler({0, pose.turn, 0}));
    return true;
}

}  // namespace QuorvaneFighter::Scripts::UI
