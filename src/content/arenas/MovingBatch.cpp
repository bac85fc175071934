/*
 * Draws many moving parts as one mesh per material. Gather sorts the parts into groups and
 * switches their renderers off; LateUpdate then only raises a flag. The first merged renderer
 * about to be drawn sees the flag and rebuilds every group, so the others in that frame find the
 * work done.
 */
#include "content/arenas/MovingBatch.h"

#include <memory>

#include "content/arenas/PartMerge.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

namespace QuorvaneFighter::Content::Arenas {

using platform::GameObject;
using platform::render::Mesh;
using platform::render::MeshRenderer;

// A merged mesh's renderer: asks its batch for the frame's merge before it is drawn.
class MovingBatch::Merged final : public MeshRenderer {
  public:
    platform::ObjectRef<MovingBatch> batch;
    void WillDraw() override {
        if (MovingBatch* b = batch.Get(); b && b->due_) b->Merge();
    }
};

// A child with its own MovingBatch is skipped with all below it, so no part ends up in two
// batches.
void MovingBatch::Collect(GameObject& object, std::vector<MeshRenderer*>& parts) const {
    for (MeshRenderer* r : object.GetComponents<MeshRenderer>()) {
        if (Mergeable(*r)) parts.push_back(r);
    }
    for (const auto& child : object.Children()) {
        if (!child->GetComponent<MovingBatch>()) Collect(*child, parts);
    }
}

// Safe to repeat: parts already taken are disabled and Merged is a subclass, and Mergeable refuses
// both.
int MovingBatch::Gather() {
    // Found first: the merged meshes' holders join the owner's children.
    std::vector<MeshRenderer*> parts;
    Collect(gameObject(), parts);
    for (MeshRenderer* r : parts) {
        Group* group = nullptr;
        for (Group& g : groups_) {
            if (g.material == r->sharedMaterial()) group = &g;
        }
        if (!group) {
            GameObject* holder = GameObject::Create("MovingBatch");
            holder->transform().SetParent(&transform(), false);
            auto* merged = holder->AddComponent<Merged>();
            merged->batch = this;
            merged->mesh = std::make_shared<Mesh>();
            merged->SetSharedMaterial(r->sharedMaterial());
            groups_.push_back({r->sharedMaterial(), {}, merged});
            // Fetched after the push_back, which may have moved the groups in memory.
            group = &groups_.back();
        }
        group->parts.emplace_back(r);
        r->SetEnabled(false);
    }
    due_ = true;
    return static_cast<int>(parts.size());
}

void MovingBatch::Merge() {
    due_ = false;
    // Each holder sits under the owner with no offset, so vertices must be in the owner's space.
    const glm::mat4 toOwner = transform().WorldToLocalMatrix();
    for (Group& g : groups_) {
        MeshRenderer* merged = g.merged.Get();
        if (!merged) continue;
        Mesh& mesh = *merged->mesh;
        // Cleared, not freed: a warm frame writes into the same storage.
        mesh.positions.clear();
        mesh.normals.clear();
        mesh.uvs.clear();
        mesh.indices.clear();
        std::erase_if(g.parts, [](const auto& part) { return !part; });
        for (const auto& part : g.parts) {
            // Hidden parts stay in the group and return once active again.
            if (!part->gameObject().ActiveInHierarchy() || !part->mesh) continue;
            AppendPlaced(*part->mesh, toOwner * part->transform().LocalToWorldMatrix(), mesh);
        }
        mesh.MarkChanged();
    }
}

}  // namespace QuorvaneFighter::Content::Arenas
