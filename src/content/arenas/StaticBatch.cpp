#include "content/arenas/StaticBatch.h"

#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace QuorvaneFighter::Content::Arenas {
namespace {

using platform::GameObject;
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

void Collect(GameObject& object, std::map<const Material*, std::vector<MeshRenderer*>>& groups,
             std::vector<const Material*>& order) {
    // An animator may move anything under it; what is hidden stays hidden.
    if (!object.ActiveSelf() || object.GetComponent<platform::anim::Animator>()) return;
    for (MeshRenderer* r : object.GetComponents<MeshRenderer>()) {
        if (!Mergeable(*r)) continue;
        auto& group = groups[r->sharedMaterial().get()];
        if (group.empty()) order.push_back(r->sharedMaterial().get());
        group.push_back(r);
    }
    for (const auto& child : object.Children()) Collect(*child, groups, order);
}

// The parts' triangles in `root`'s space, each part's winding kept as it is seen.
std::shared_ptr<Mesh> Merge(const std::vector<MeshRenderer*>& parts, const glm::mat4& toRoot) {
    auto merged = std::make_shared<Mesh>();
    for (const MeshRenderer* r : parts) {
        const Mesh& mesh = *r->mesh;
        const glm::mat4 m = toRoot * r->transform().LocalToWorldMatrix();
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
        const auto base = static_cast<std::uint32_t>(merged->positions.size());
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            merged->positions.push_back(glm::vec3(m * glm::vec4(mesh.positions[i], 1.0f)));
            const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
            merged->normals.push_back(glm::normalize(normals * n));
            merged->uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f));
        }
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            merged->indices.push_back(base + mesh.indices[i]);
            merged->indices.push_back(base + mesh.indices[mirrored ? i + 2 : i + 1]);
            merged->indices.push_back(base + mesh.indices[mirrored ? i + 1 : i + 2]);
        }
    }
    merged->MarkChanged();
    return merged;
}

}  // namespace

int MergeStaticParts(GameObject& root) {
    std::map<const Material*, std::vector<MeshRenderer*>> groups;
    std::vector<const Material*> order;
    Collect(root, groups, order);
    const glm::mat4 toRoot = root.transform().WorldToLocalMatrix();
    int switchedOff = 0;
    for (const Material* material : order) {
        const std::vector<MeshRenderer*>& parts = groups[material];
        if (parts.size() < 2) continue;
        GameObject* batch = GameObject::Create("StaticBatch");
        batch->transform().SetParent(&root.transform(), false);
        auto* renderer = batch->AddComponent<MeshRenderer>();
        renderer->mesh = Merge(parts, toRoot);
        renderer->SetSharedMaterial(parts.front()->sharedMaterial());
        for (MeshRenderer* part : parts) part->SetEnabled(false);
        switchedOff += static_cast<int>(parts.size());
    }
    return switchedOff;
}

}  // namespace QuorvaneFighter::Content::Arenas
