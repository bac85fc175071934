/*
 * Merges still scenery in two passes. The first walks the object tree and sorts the renderers that
 * qualify by the material they share, changing nothing. The second builds a batch object under the
 * root for each group of two or more and switches off the renderers it replaces. Because the walk
 * is over before a batch is added, no batch is gathered along with its own parts.
 */
#include "content/arenas/StaticBatch.h"

#include <map>
#include <memory>
#include <vector>

#include "content/arenas/PartMerge.h"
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

void Collect(GameObject& object, std::map<const Material*, std::vector<MeshRenderer*>>& groups,
             std::vector<const Material*>& order) {
    // An animator may move anything under it; what is hidden stays hidden.
    if (!object.ActiveSelf() || object.GetComponent<platform::anim::Animator>()) return;
    for (MeshRenderer* r : object.GetComponents<MeshRenderer>()) {
        if (!Mergeable(*r)) continue;
        auto& group = groups[r->sharedMaterial().get()];
        // The map is sorted by pointer, which can differ from run to run; this list keeps the
        // batches in the order the tree first shows each material.
        if (group.empty()) order.push_back(r->sharedMaterial().get());
        group.push_back(r);
    }
    for (const auto& child : object.Children()) Collect(*child, groups, order);
}

// The parts' triangles in `root`'s space.
std::shared_ptr<Mesh> Merge(const std::vector<MeshRenderer*>& parts, const glm::mat4& toRoot) {
    auto merged = std::make_shared<Mesh>();
    for (const MeshRenderer* r : parts)
        AppendPlaced(*r->mesh, toRoot * r->transform().LocalToWorldMatrix(), *merged);
    // AppendPlaced leaves the mark to its caller, so one mark covers all the parts.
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
        // A lone part already costs one draw, so it keeps its own renderer.
        if (parts.size() < 2) continue;
        GameObject* batch = GameObject::Create("StaticBatch");
        // The merged vertices are in the root's space, so the batch must keep an unmoved local
        // pose under the root.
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
