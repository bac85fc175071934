#pragma once
// Anything the UI draws with a colour (images, text). The colour is the game's; the tint is the
// widget state's (a button being pressed) and multiplies it when drawn.
#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiDraw.h"

namespace platform::ui {

class RectTransform;

class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& value) { color_ = value; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& value) { tint_ = value; }
    Color DrawColor(float alpha) const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
                color_.a * tint_.a * alpha};
    }

    RectTransform* rectTransform() const;
    // Adds this graphic's triangles; the base draws nothing.
    virtual void Populate(UiDrawContext&) {}
    // Whether a touch at this screen pixel lands on the graphic; by default its rectangle.
    virtual bool HitTest(glm::vec2 screen) const;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace platform::ui
