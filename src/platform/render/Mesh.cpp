/*
 * Builds the basic shapes as triangle lists and works out the bounding sphere used for culling.
 * Each builder fills positions, uvs and indices, from quads or from a profile spun around Y, and
 * finishes in MakeFlat, which gives every triangle its own vertices and normal. The winding chosen
 * by the builders decides which way those normals point. MakeFlat also raises the revision, so
 * LocalBounds measures the new vertices on its next call.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform::render {
namespace {
constexpr float kPi = 3.14159265358979f;

// Corners as seen from outside: bottom-left, bottom-right, top-right, top-left, so a texture
// reads upright and unmirrored on the face. Wound clockwise seen from outside, as the lathe is.
void AddQuadFace(Mesh& m, glm::vec3 bl, glm::vec3 br, glm::vec3 tr, glm::vec3 tl) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {bl, br, tr, tl});
    m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

// A surface of revolution around Y from a profile of (radius, height) points, bottom to top.
std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments) {
    auto m = std::make_shared<Mesh>();
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        // cos(±π/2) is not quite 0: snap poles shut so their slivers drop out as degenerate
        // instead of keeping normals that point anywhere.
        const float radius = std::abs(profile[r].x) < 1e-5f ? 0.0f : profile[r].x;
        // The last column repeats the first one's place with u = 1. Sharing the first column
        // instead would run the texture backwards across the closing strip.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * s / segments;
            m->positions.push_back({radius * std::cos(a), profile[r].y, radius * std::sin(a)});
            m->uvs.push_back(
                {static_cast<float>(s) / segments, static_cast<float>(r) / (rows - 1)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            // With 16 segments a row holds 17 vertices, so r = 1, s = 2 gives i = 19 and the
            // triangles 19, 36, 20 and 20, 36, 37.
            const std::uint32_t i = r * stride + s;
            m->indices.insert(m->indices.end(),
                              {i, i + stride, i + 1, i + 1, i + stride, i + stride + 1});
        }
    }
    m->MakeFlat();
    return m;
}
}  // namespace

Mesh::~Mesh() {
    // Handle 0 means never uploaded, and the deleter is empty until a renderer sets it. The owner
    // goes along because slot numbers mean something only to the renderer that gave them.
    if (gpuHandle != 0 && GpuDeleter()) GpuDeleter()(gpuHandle, gpuOwner);
}

std::function<void(unsigned, std::uint64_t)>& Mesh::GpuDeleter() {
    static std::function<void(unsigned, std::uint64_t)> deleter;
    return deleter;
}

const Mesh::Bounds& Mesh::LocalBounds() const {
    // Revisions start at 1 and this mark at 0, so the first call always computes. Positions edited
    // without MarkChanged keep the old sphere.
    if (boundsRevision_ == revision_) return bounds_;
    boundsRevision_ = revision_;
    bounds_ = {};
    if (positions.empty()) return bounds_;
    glm::vec3 low = positions.front(), high = positions.front();
    for (const glm::vec3& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The centre is that of the bounding box, and the radius reaches the farthest vertex from it:
    // a unit box gives the origin and about 0.866.
    bounds_.centre = (low + high) * 0.5f;
    for (const glm::vec3& p : positions)
        bounds_.radius = std::max(bounds_.radius, glm::distance(p, bounds_.centre));
    return bounds_;
}

void Mesh::MakeFlat() {
    std::vector<glm::vec3> p;
    std::vector<glm::vec2> t;
    std::vector<glm::vec3> n;
    std::vector<glm::vec4> col;
    std::vector<std::uint32_t> idx;
    // Indices left over after the last whole triangle are dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]], b = positions[indices[i + 1]],
                        c = positions[indices[i + 2]];
        // Clockwise corners give an outward normal here: on the box's front, the edges (0,1,0) and
        // (1,1,0) cross to (0,0,-1).
        glm::vec3 normal = glm::cross(b - a, c - a);
        const float len = glm::length(normal);
        // Must come before the division, which would turn a zero-length normal into NaN.
        if (len < 1e-9f) continue;  // degenerate triangles at the poles
        normal /= len;
        for (int k = 0; k < 3; ++k) {
            p.push_back(positions[indices[i + k]]);
            t.push_back(uvs.empty() ? glm::vec2(0) : uvs[indices[i + k]]);
            n.push_back(normal);
            if (!colors.empty()) {
                // A colour list shorter than the positions is padded with white, so the output has
                // a colour for each vertex or none at all.
                const std::uint32_t corner = indices[i + k];
                col.push_back(corner < colors.size() ? colors[corner] : glm::vec4(1.0f));
            }
            idx.push_back(static_cast<std::uint32_t>(idx.size()));
        }
    }
    // The loop reads the old arrays through the old indices, so they are replaced together only
    // once it is done.
    positions = std::move(p);
    uvs = std::move(t);
    normals = std::move(n);
    colors = std::move(col);
    indices = std::move(idx);
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Box() {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    AddQuadFace(*m, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h});  // -Z, the front
    AddQuadFace(*m, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h});      // +Z
    AddQuadFace(*m, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h});      // +X
    AddQuadFace(*m, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h});  // -X
    // Top and bottom read with +Z as their up.
    AddQuadFace(*m, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h});      // +Y
    AddQuadFace(*m, {h, -h, -h}, {-h, -h, -h}, {-h, -h, h}, {h, -h, h});  // -Y
    m->MakeFlat();
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
    std::vector<glm::vec2> profile;
    for (int r = 0; r <= rings; ++r) {
        const float a = -kPi / 2 + kPi * r / rings;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    return Lathe(profile, segments);
}

std::shared_ptr<Mesh> Mesh::Capsule(int segments, int rings) {
    std::vector<glm::vec2> profile;
    // An odd count rounds down, and rings must be at least 2 because half is a divisor below. The
    // default 8 gives two caps of five rows each.
    const int half = rings / 2;
    for (int r = 0; r <= half; ++r) {
        const float a = -kPi / 2 + (kPi / 2) * r / half;
        profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
    }
    // This cap starts at the equator again, one unit higher, so the band between the two equator
    // rows becomes the straight side.
    for (int r = 0; r <= half; ++r) {
        const float a = (kPi / 2) * r / half;
        profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return Lathe(profile, segments);
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    // The end points on the axis close the caps. As v follows the row number and not the height,
    // the side covers v from 1/3 to 2/3.
    return Lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, segments);
}

std::shared_ptr<Mesh> Mesh::Cone(int segments) {
    return Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, segments);
}

std::shared_ptr<Mesh> Mesh::Plane() {
    auto m = std::make_shared<Mesh>();
    AddQuadFace(*m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
    m->MakeFlat();
    return m;
}

}  // namespace platform::render
