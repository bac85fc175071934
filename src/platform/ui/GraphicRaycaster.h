#pragma once
// Lets touches reach the graphics of its canvas. A canvas without an enabled raycaster is
// drawn but never touched, which is how whole screens are switched off for input.
#include "platform/core/GameObject.h"

namespace platform::ui {

class GraphicRaycaster : public Component {
  public:
    QF_COMPONENT_CLONE(GraphicRaycaster)
    bool ignoreReversedGraphics = true;
};

}  // namespace platform::ui
