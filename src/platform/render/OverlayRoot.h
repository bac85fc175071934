#pragma once
// Marks its object's subtree as the 2-D pass's (the UI's canvases derive from it): the scene pass
// leaves the subtree's models out, whether the 2-D pass shows them or not, so the scene can be
// drawn before the UI lists what it shows. Sprites and particles there still draw in the scene.
#include "platform/core/Component.h"

namespace platform::render {

class OverlayRoot : public Component {
  public:
    QF_COMPONENT_CLONE(OverlayRoot)
};

}  // namespace platform::render
