#include "content/treasure/TreasureMeshes.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

namespace QuorvaneFighter::Content {

namespace {

using platform::render::Mesh;
using platform::render::MeshPtr;

constexpr float kPi = 3.14159265358979f;

void Paint(Mesh& mesh, Swatch swatch) {
    for (glm::vec2& uv : mesh.uvs) uv = {SwatchU(swatch), 0.5f};
}

// Corners seen from outside: bottom-left, bottom-right, top-right, top-left (the winding the
// engine's own primitives use, so back faces cull alike).
void Quad(Mesh& m, glm::vec3 bl, glm::vec3 br, glm::vec3 tr, glm::vec3 tl) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {bl, br, tr, tl});
    m.uvs.insert(m.uvs.end(), 4, glm::vec2(0));
    m.indices.insert(m.indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

void Triangle(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {a, b, c});
    m.uvs.insert(m.uvs.end(), 3, glm::vec2(0));
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

}  // namespace

MeshPtr SwatchBox(Swatch swatch) {
    static std::array<MeshPtr, kSwatchCount> boxes;
    MeshPtr& box = boxes[static_cast<std::size_t>(swatch)];
    if (!box) {
        box = Mesh::Box();
        Paint(*box, swatch);
        box->MarkChanged();
    }
    return box;
}

MeshPtr Arch(int segments) {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    auto at = [&](int s, float x) {
        const float a = kPi * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(x, h * std::sin(a), h * std::cos(a));  // s = 0 is the back edge (+Z)
    };
    for (int s = 0; s < segments; ++s) {
        // The curved top, seen from above: from the front edge toward the back.
        Quad(*m, at(s + 1, -h), at(s + 1, h), at(s, h), at(s, -h));
        // The two ends, fans around the middle of the flat edge.
        Triangle(*m, glm::vec3(h, 0, 0), at(s + 1, h), at(s, h));
        Triangle(*m, glm::vec3(-h, 0, 0), at(s, -h), at(s + 1, -h));
    }
    // The flat underside, seen from below.
    Quad(*m, at(segments, -h), at(0, -h), at(0, h), at(segments, h));
    m->MakeFlat();
    return m;
}

void MeshBuilder::Add(const Mesh& shape, const glm::mat4& placement, Swatch swatch) {
    const auto base = static_cast<std::uint32_t>(mesh_->positions.size());
    for (const glm::vec3& p : shape.positions) {
        mesh_->positions.push_back(glm::vec3(placement * glm::vec4(p, 1.0f)));
        mesh_->uvs.push_back({SwatchU(swatch), 0.5f});
    }
    for (const std::uint32_t i : shape.indices) mesh_->indices.push_back(base + i);
}

MeshPtr MeshBuilder::Finish() {
    MeshPtr done = std::move(mesh_);
    mesh_ = std::make_shared<Mesh>();
    done->MakeFlat();
    return done;
}

glm::mat4 Placement(glm::vec3 position, glm::vec3 size, glm::vec3 euler) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(platform::QuaternionFromEuler(euler));
    return glm::scale(m, size);
}

}  // namespace QuorvaneFighter::Content
