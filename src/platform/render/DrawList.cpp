/*
 * Collects quads, fans and meshes into a list of draw commands over shared vertex and index
 * arrays. Flat shapes go through `CommandFor`, which extends the last command while texture and
 * clip stay the same; meshes get a command of their own. Commands keep the order of the calls.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform::render {

// Half-transparent (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
glm::vec4 Premultiply(const Color& c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_ = {};
}

// Two disabled clips are equal whatever their rectangles hold, so leftover numbers do not split a
// batch.
static bool SameClip(const ClipRect& a, const ClipRect& b) {
    if (a.enabled != b.enabled) return false;
    return !a.enabled || (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height);
}

// Must be called before the shape's indices are added, as a new command starts at the current end
// of `indices_`. Only the last command is considered, since joining an earlier one would change
// the drawing order. The reference is good until the next command is added.
DrawCommand& DrawList::CommandFor(const Texture* texture) {
    if (commands_.empty() || commands_.back().mesh || commands_.back().texture != texture ||
        !SameClip(commands_.back().clip, clip_)) {
        commands_.push_back(
            DrawCommand{texture, clip_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    return commands_.back();
}

void DrawList::AddQuad(const Texture* texture, const glm::vec2 (&corners)[4],
                       const glm::vec2 (&uvs)[4], const Color& color) {
    if (color.a <= 0.0f) return;
    DrawCommand& cmd = CommandFor(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const glm::vec4 c = Premultiply(color);
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], c});
    // Two triangles share the corner 0 to 2 diagonal: with `base` 4 the indices are 4, 5, 6 and 4,
    // 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    cmd.indexCount += 6;
}

// Stores only the addresses, so mesh and camera must outlive the command's use. The command adds
// no indices.
void DrawList::AddMesh(const MeshRenderer& mesh, const Camera& camera) {
    DrawCommand cmd;
    cmd.clip = clip_;
    cmd.firstIndex = static_cast<std::uint32_t>(indices_.size());
    cmd.mesh = &mesh;
    cmd.camera = &camera;
    commands_.push_back(cmd);
}

bool DrawList::DrawsMesh(const MeshRenderer& mesh) const {
    return std::any_of(commands_.begin(), commands_.end(),
                       [&mesh](const DrawCommand& c) { return c.mesh == &mesh; });
}

// `r` is position and size, `uv` two opposite corners: (10, 20, 30, 40) spans (10, 20) to (40,
// 60).
void DrawList::AddRect(const Texture* texture, glm::vec4 r, glm::vec4 uv, const Color& color) {
    const glm::vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    AddQuad(texture, corners, uvs, color);
}

void DrawList::AddFan(const Texture* texture, const std::vector<glm::vec2>& points,
                      const std::vector<glm::vec2>& uvs, const Color& color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    DrawCommand& cmd = CommandFor(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const glm::vec4 c = Premultiply(color);
    for (std::size_t i = 0; i < points.size(); ++i) {
        vertices_.push_back({points[i], i < uvs.size() ? uvs[i] : glm::vec2(0), c});
    }
    // Every triangle starts at the first point, which suits convex outlines: five points give
    // (0,1,2), (0,2,3) and (0,3,4), nine indices.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
        cmd.indexCount += 3;
    }
}

}  // namespace platform::render
