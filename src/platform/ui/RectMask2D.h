#pragma once
// Clips everything under it, drawing and touches alike, to its rectangle.
#include "platform/core/GameObject.h"

namespace platform::ui {

class RectMask2D : public Component {
  public:
    QF_COMPONENT_CLONE(RectMask2D)
};

}  // namespace platform::ui
