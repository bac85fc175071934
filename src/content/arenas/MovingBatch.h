#pragma once
// Figures that move yet share a few materials (the crowd, the fighters) cost one draw per
// material instead of one per part: each frame that is drawn, once animation has moved them, the
// parts' triangles are written into one mesh per material under the owner, in its space. Where
// nothing draws (a headless run) the merge is never made. The parts keep their objects and bones,
// so animators, controllers and lookups by name work as before; only their own renderers are
// off. A part whose object is hidden is left out of the frame; a destroyed one is dropped. Parts
// added under the owner after Gather draw on their own until it runs again.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace QuorvaneFighter::Content::Arenas {

class MovingBatch final : public platform::Component {
  public:
    // Takes every mergeable part under the owner (hidden ones too, for when they show again) and
    // switches their renderers off; called again, the parts added since. Returns how many parts
    // it took.
    int Gather();
    // Marks the frame's merge due; the first merged mesh the renderer asks for makes it.
    void LateUpdate() override { due_ = true; }

  private:
    class Merged;
    void Merge();
    struct Group {
        platform::render::MaterialPtr material;
        std::vector<platform::ObjectRef<platform::render::MeshRenderer>> parts;
        platform::ObjectRef<platform::render::MeshRenderer> merged;
    };
    void Collect(platform::GameObject& object,
                 std::vector<platform::render::MeshRenderer*>& parts) const;

    std::vector<Group> groups_;
    bool due_ = true;
};

}  // namespace QuorvaneFighter::Content::Arenas
