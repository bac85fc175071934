#pragma once
// Where the game sits in the window: the whole drawable area, or a centred portrait column when
// the window is wider than a phone held upright (pillarboxing instead of stretching).
#include <glm/vec2.hpp>

#include "platform/render/Renderer.h"

namespace platform::app {

// The widest aspect (width / height) shown without bars: 9:16, the reference portrait.
inline constexpr float kWidestAspect = 9.0f / 16.0f;

render::Viewport FitViewport(int drawableWidth, int drawableHeight);
// A window position (window points, origin top-left) to game pixels (origin bottom-left).
glm::vec2 WindowToGame(glm::vec2 window, glm::vec2 windowSize, glm::vec2 drawableSize,
                       const render::Viewport& viewport);

}  // namespace platform::app
