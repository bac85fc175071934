#pragma once
// Where a rect transform stands in the 3-D world, for models that follow a UI anchor (a crate on
// its slot, the character between panels). Pure layout and camera arithmetic: no GL, so headless
// runs place models as the window does.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/ui/RectTransform.h"

namespace platform::render {
class Camera;
}

namespace platform::ui {

// A point of the rect by fractions of its size ((0.5, 0.5) the centre) as the world point
// `distance` in front of `camera`, along its view axis, that the camera sees on that pixel.
glm::vec3 RectPointToWorld(const RectTransform& rect, glm::vec2 fraction,
                           const render::Camera& camera, float distance);

// The rect's pivot in the world. Under a camera canvas with a view camera it lies the canvas's
// `planeDistance` in front of that camera; otherwise (an overlay canvas, no camera) it is the
// pivot's screen pixel at depth 0, as overlay canvases count.
glm::vec3 WorldPosition(const RectTransform& rect);

}  // namespace platform::ui
