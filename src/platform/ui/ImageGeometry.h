#pragma once
// The shapes an image draws, in screen pixels: the nine parts of a sliced sprite and the
// polygon of a radial or linear fill. Pure functions, so the arithmetic is tested on its own.
#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Rect.h"

namespace platform::ui {

struct TexturedRect {
    glm::vec4 rect;  // x, y, width, height
    glm::vec4 uv;    // u0, v0 (bottom-left), u1, v1 (top-right)
};

// At most nine parts, held in place: a sliced image is drawn every frame.
struct SlicedPartList {
    std::array<TexturedRect, 9> parts{};
    std::size_t count = 0;

    std::size_t size() const { return count; }
    const TexturedRect& operator[](std::size_t i) const { return parts[i]; }
    const TexturedRect* begin() const { return parts.data(); }
    const TexturedRect* end() const { return parts.data() + count; }
};

// `border` is left, bottom, right, top in screen pixels; `uvBorder` the same in uv units.
SlicedPartList SlicedParts(const Rect& r, glm::vec4 border, glm::vec4 uv, glm::vec4 uvBorder);

// A fan: the centre first, then points on the rectangle's edge, for `amount` (0..1) of a full
// turn starting at `origin` (0 bottom, 1 right, 2 top, 3 left). Empty when amount is 0.
std::vector<glm::vec2> RadialFillPolygon(const Rect& r, float amount, int origin, bool clockwise);

// The filled part of a linear fill (origin 0: from the left or bottom, 1: from the right or top).
Rect LinearFillRect(const Rect& r, float amount, bool horizontal, int origin);

// Where a point of `r` falls in uv space of `uv` (u0, v0, u1, v1).
glm::vec2 UvAt(const Rect& r, glm::vec4 uv, glm::vec2 p);

}  // namespace platform::ui
