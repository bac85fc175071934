#pragma once
// A sprite drawn in the 3-D scene.
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform::render {

class SpriteRenderer : public Component {
  public:
    QF_COMPONENT_CLONE(SpriteRenderer)

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

}  // namespace platform::render
