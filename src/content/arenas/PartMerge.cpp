/*
 * Decides which renderers can be merged and adds one mesh, moved into place, to the end of
 * another. Mergeable turns away parts whose look the combined mesh could not keep. AppendPlaced
 * only ever adds, so a caller rebuilding a mesh has to clear it first.
 */
#include "content/arenas/PartMerge.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/Material.h"

namespace QuorvaneFighter::Content::Arenas {

using platform::render::Material;
using platform::render::Mesh;
using platform::render::MeshRenderer;
using platform::render::ShaderKind;

bool Mergeable(const MeshRenderer& r) {
    if (!r.Enabled() || !r.mesh || !r.sharedMaterial() || !r.extraMaterials().empty()) return false;
    // Only the plain renderer: a skinned one is placed by its bones.
    if (typeid(r) != typeid(MeshRenderer)) return false;
    const Material& m = *r.sharedMaterial();
    if (m.Shader() != ShaderKind::Lit && m.Shader() != ShaderKind::Unlit) return false;
    // The small margin lets a colour that is opaque but for rounding still pass.
    if (m.mainTexture() || m.color().a < 0.999f || m.IsKeywordEnabled("_ALPHABLEND_ON"))
        return false;
    // A batch carries no vertex colours.
    return r.mesh->colors.empty();
}

// Sized once and written in place: the moving batches run this on every part every frame.
void AppendPlaced(const Mesh& mesh, const glm::mat4& m, Mesh& into) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) becomes (0.5, 1, 0) before normalising. It needs a non-zero scale on every axis.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
    // A mirroring matrix reverses the winding, so corners 0, 1, 2 are written as 0, 2, 1 to keep
    // faces pointing outward.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::size_t count = mesh.positions.size();
    const std::size_t base = into.positions.size();
    const std::size_t withNormals = std::min(count, mesh.normals.size());
    const std::size_t withUvs = std::min(count, mesh.uvs.size());
    into.positions.resize(base + count);
    into.normals.resize(base + count);
    into.uvs.resize(base + count);
    glm::vec3* position = into.positions.data() + base;
    glm::vec3* normal = into.normals.data() + base;
    glm::vec2* uv = into.uvs.data() + base;
    for (std::size_t i = 0; i < count; ++i) {
        position[i] = glm::vec3(m * glm::vec4(mesh.positions[i], 1.0f));
    }
    for (std::size_t i = 0; i < withNormals; ++i)
        normal[i] = glm::normalize(normals * mesh.normals[i]);
    // Missing normals and UVs are filled in so that all three vertex arrays stay equally long.
    if (withNormals < count) {
        const glm::vec3 up = glm::normalize(normals * glm::vec3(0, 1, 0));
        std::fill(normal + withNormals, normal + count, up);
    }
    std::copy_n(mesh.uvs.data(), withUvs, uv);
    std::fill(uv + withUvs, uv + count, glm::vec2(0.0f));

    // Whole triangles only: 7 indices give 2 triangles and the last index is dropped.
    const std::size_t triangles = mesh.indices.size() / 3;
    const std::size_t firstIndex = into.indices.size();
    into.indices.resize(firstIndex + triangles * 3);
    std::uint32_t* index = into.indices.data() + firstIndex;
    const auto b = static_cast<std::uint32_t>(base);
    const std::size_t second = mirrored ? 2 : 1, third = mirrored ? 1 : 2;
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t* corner = mesh.indices.data() + t * 3;
        // Indices shift past the vertices already there: after 24 of them, corner 3 becomes 27.
        index[t * 3] = b + corner[0];
        index[t * 3 + 1] = b + corner[second];
        index[t * 3 + 2] = b + corner[third];
    }
}

}  // namespace QuorvaneFighter::Content::Arenas
