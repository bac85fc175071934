/*
 * Turns fractions of a rect into a screen pixel through the layout and, where a camera applies,
 * turns that pixel into a world point at a chosen depth.
 */
#include "platform/ui/RectWorld.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace platform::ui {
namespace {

glm::vec2 ScreenPoint(const RectTransform& rect, glm::vec2 fraction) {
    const Rect r = ScreenRect(rect);
    return {r.x + fraction.x * r.width, r.y + fraction.y * r.height};
}

}  // namespace

glm::vec3 RectPointToWorld(const RectTransform& rect, glm::vec2 fraction,
                           const render::Camera& camera, float distance) {
    const glm::vec2 screen = ScreenPoint(rect, fraction);
    return camera.ScreenToWorldPoint({screen.x, screen.y, distance});
}

glm::vec3 WorldPosition(const RectTransform& rect) {
    const Canvas* canvas = Canvas::RootOf(rect.gameObject());
    // Both tests must pass to use the camera: a camera canvas whose ViewCamera() is null drops
    // through to the pixel result below, as does a rect with no canvas.
    if (canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
        if (const render::Camera* camera = canvas->ViewCamera()) {
            return RectPointToWorld(rect, rect.Pivot(), *camera, canvas->planeDistance);
        }
    }
    const glm::vec2 screen = ScreenPoint(rect, rect.Pivot());
    return {screen.x, screen.y, 0.0f};
}

}  // namespace platform::ui
