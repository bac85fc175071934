/*
 * Holds the settings of a sprite graphic: how it is laid out, how much of it is filled and where
 * touches land. The setters only store values, some forced into range, and Populate and HitTest
 * read them when called, so the order of the setter calls does not matter.
 */
#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    QF_COMPONENT_CLONE(Image)

    const render::SpritePtr& sprite() const { return sprite_; }
    virtual void SetSprite(render::SpritePtr value) { sprite_ = std::move(value); }
    Type type() const { return type_; }
    // The fill settings are read only for Filled, and the pixel multiplier only for Sliced; other
    // types keep them stored without effect.
    void SetType(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { fillMethod_ = value; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1, so 1.3 is stored as 1 and -0.2 as 0.
    void SetFillAmount(float value) { fillAmount_ = value < 0 ? 0 : value > 1 ? 1 : value; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value) { fillOrigin_ = value; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    // Has no effect on Sliced images or on a sprite whose rectangle has no width or height.
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // Sliced borders are in sprite pixels; this many sprite pixels make one layout unit.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) {
        // Zero and negative values become 1, because Populate divides by this number.
        pixelsPerUnitMultiplier_ = value > 0 ? value : 1;
    }
    // Touches land only where the sprite is at least this opaque (0: anywhere in the rect).
    float alphaHitTestMinimumThreshold = 0.0f;

    void Populate(UiDrawContext& ctx) override;
    bool HitTest(glm::vec2 screen) const override;
    // The rectangle drawn, after preserving the sprite's aspect.
    Rect DrawnRect() const;

  private:
    render::SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    // Starts full, so switching the type to Filled hides nothing until an amount is set.
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace platform::ui
