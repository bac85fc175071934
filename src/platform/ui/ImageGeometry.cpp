/*
 * Computes the rectangles, fan vertices and uv coordinates for drawing a sprite, from its
 * arguments alone and with no shared state. Slicing cuts the rectangle and the uv range with
 * matching 3 by 3 grids. Fills yield either a shortened rectangle or a polygon, and UvAt maps a
 * point of the full rectangle to its texture coordinate.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {
constexpr float kPi = 3.14159265358979f;

// A point on the square [-1,1]² in the direction of `angle` (radians, 0 = +x, counter-clockwise).
glm::vec2 OnSquare(float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component pushes the unit vector out to the square's edge: at 45
    // degrees (0.707, 0.707) becomes (1, 1). That component is at least about 0.707, so it cannot
    // divide by zero.
    const float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
}
}  // namespace

SlicedPartList SlicedParts(const Rect& r, glm::vec4 b, glm::vec4 uv, glm::vec4 ub) {
    // Borders wider than the rect shrink together so the corners still meet.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    // Left and right borders of 30 on a width of 40 scale by 2/3 to 20 each, leaving a middle
    // column of no width.
    b.x *= sx, b.z *= sx, b.y *= sy, b.w *= sy;
    const float xs[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {uv.x, uv.x + ub.x, uv.z - ub.z, uv.z};
    const float vs[4] = {uv.y, uv.y + ub.y, uv.w - ub.w, uv.w};
    SlicedPartList parts;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            // Empty cells are skipped and the rest packed, so an index in the list does not tell
            // the grid position.
            if (w <= 0 || h <= 0) continue;
            parts.parts[parts.count++] = {{xs[i], ys[j], w, h},
                                          {us[i], vs[j], us[i + 1], vs[j + 1]}};
        }
    }
    return parts;
}

std::vector<glm::vec2> RadialFillPolygon(const Rect& r, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    // The double modulo also wraps negative origins: -1 becomes 3, which starts at pi, the left
    // side.
    const float start = (-0.5f + 0.5f * static_cast<float>(((origin % 4) + 4) % 4)) * kPi;
    const float sweep = amount * 2.0f * kPi * (clockwise ? -1.0f : 1.0f);
    // The start, at most the four corners of a full turn, the end.
    std::vector<float> angles;
    angles.reserve(6);
    angles.push_back(start);
    // Corners of the square between the start and the end must be vertices of the fan.
    for (int k = -8; k <= 8; ++k) {
        const float corner = kPi / 4 + k * kPi / 2;
        // The fraction of the sweep at which the corner lies; dividing by the signed sweep makes
        // it run 0 to 1 in either direction. Half a turn counter-clockwise from the bottom meets
        // corners at 0.25 and 0.75.
        const float t = (corner - start) / sweep;
        if (t > 1e-5f && t < 1.0f - 1e-5f) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    // Corners were collected by rising angle, which is backwards for a clockwise sweep, so they
    // are ordered by progress along it.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    const glm::vec2 c = r.Center();
    const glm::vec2 half{r.width / 2, r.height / 2};
    std::vector<glm::vec2> points;
    points.reserve(angles.size() + 1);
    points.push_back(c);
    for (float a : angles) points.push_back(c + OnSquare(a) * half);
    return points;
}

Rect LinearFillRect(const Rect& r, float amount, bool horizontal, int origin) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    Rect out = r;
    if (horizontal) {
        out.width = r.width * amount;
        // The far edge stays put: x 10, width 200 and amount 0.25 give width 50 at x 160.
        if (origin == 1) out.x = r.xMax() - out.width;
    } else {
        out.height = r.height * amount;
        if (origin == 1) out.y = r.yMax() - out.height;
    }
    return out;
}

glm::vec2 UvAt(const Rect& r, glm::vec4 uv, glm::vec2 p) {
    const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0;
    const float ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

}  // namespace platform::ui
