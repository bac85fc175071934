/*
 * Centres a portrait column in a wide drawable area, then maps window positions into that column,
 * flipping y on the way.
 */
#include "platform/app/Viewport.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace platform::app {

render::Viewport FitViewport(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (static_cast<float>(w) / static_cast<float>(h) <= kWidestAspect) return {0, 0, w, h};
    // At 1920x1080 the width is 607.5, rounded to 608, and x becomes 656.
    const int width = std::max(1, static_cast<int>(std::lround(h * kWidestAspect)));
    return {(w - width) / 2, 0, width, h};
}

glm::vec2 WindowToGame(glm::vec2 window, glm::vec2 windowSize, glm::vec2 drawableSize,
                       const render::Viewport& vp) {
    const glm::vec2 ratio = drawableSize / glm::max(windowSize, glm::vec2(1));
    const glm::vec2 d = window * ratio;  // drawable pixels, from the top-left
    // The inner bracket is the gap above the viewport, zero for FitViewport's results.
    return {d.x - static_cast<float>(vp.x),
            static_cast<float>(vp.height) -
                (d.y - (drawableSize.y - static_cast<float>(vp.y + vp.height)))};
}

}  // namespace platform::app
