#include "content/arenas/PartMerge.h"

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
    if (m.mainTexture() || m.color().a < 0.999f || m.IsKeywordEnabled("_ALPHABLEND_ON"))
        return false;
    return true;
}

void AppendPlaced(const Mesh& mesh, const glm::mat4& m, Mesh& into) {
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        into.positions.push_back(glm::vec3(m * glm::vec4(mesh.positions[i], 1.0f)));
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        into.normals.push_back(glm::normalize(normals * n));
        into.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f));
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        into.indices.push_back(base + mesh.indices[i]);
        into.indices.push_back(base + mesh.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(base + mesh.indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace QuorvaneFighter::Content::Arenas
