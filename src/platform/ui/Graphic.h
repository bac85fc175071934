#pragma once
// Anything the UI draws with a colour (images, text).
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace platform::ui {

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& value) { color_ = value; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace platform::ui
