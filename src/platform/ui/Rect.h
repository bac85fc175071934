/*
 * A plain value type for rectangle arithmetic, used for hit tests, overlaps and layout results.
 */
#pragma once
// An axis-aligned rectangle, origin bottom-left.
#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    glm::vec2 Size() const { return {width, height}; }
    bool Contains(glm::vec2 p) const {
        // The right and top edges are excluded, so a point on the border of two adjoining rects
        // belongs to one, and a rect of zero size contains nothing.
        return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }
    glm::vec4 AsVec4() const { return {x, y, width, height}; }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // Rects that do not overlap give zero size instead of a negative one: spans 0 to 10 and 20
        // to 30 yield x 20, width 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::ui
