#pragma once
// Draws a mesh with the object's world transform. `material()` gives this renderer its own copy
// of the shared material on first use, so changing it leaves other renderers alone.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform::render {

class MeshRenderer : public Component {
  public:
    QF_COMPONENT_CLONE(MeshRenderer)

    MeshPtr mesh;
    const MaterialPtr& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(MaterialPtr m) {
        shared_ = std::move(m);
        ownCopy_ = false;
    }
    const MaterialPtr& material() {
        if (!ownCopy_) {
            shared_ = std::make_shared<Material>(shared_ ? *shared_ : Material());
            ownCopy_ = true;
        }
        return shared_;
    }
    // Further materials are drawn over the same mesh after the first (a glow pass, say).
    const std::vector<MaterialPtr>& extraMaterials() const { return extra_; }
    void SetSharedMaterials(std::vector<MaterialPtr> all) {
        extra_.clear();
        SetSharedMaterial(all.empty() ? nullptr : all.front());
        for (std::size_t i = 1; i < all.size(); ++i) extra_.push_back(std::move(all[i]));
    }

    // Called by a renderer that really draws, each frame before it reads `mesh`: a mesh made only
    // for the picture (a moving batch) is then made only where there is a picture.
    virtual void WillDraw() {}

  private:
    MaterialPtr shared_;
    std::vector<MaterialPtr> extra_;
    bool ownCopy_ = false;
};

// A mesh that follows bones. Our procedural characters are rigid parts parented to bone
// transforms, so the bones only place it: the root bone's transform, when set, is used as its own.
class SkinnedMeshRenderer : public MeshRenderer {
  public:
    QF_COMPONENT_CLONE(SkinnedMeshRenderer)
    void RemapReferences(const CloneMap& map) override { rootBone = map.Map(rootBone); }

    MeshPtr& sharedMesh() { return mesh; }
    ObjectRef<Transform> rootBone;
    std::vector<ObjectRef<Transform>> bones;
};

}  // namespace platform::render
