#pragma once
// A sprite drawn turned about its rect's pivot by its object's rotation about the forward axis.
// The interface lays its rects out upright; the lucky spin's needle is the one widget that
// turns, so it draws itself as a rotated quad. Touches ignore the turn (nothing taps the needle).
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace QuorvaneFighter::Scripts::UI {

class TurningImage : public platform::ui::Graphic {
  public:
    QF_COMPONENT_CLONE(TurningImage)

    const platform::render::SpritePtr& sprite() const { return sprite_; }
    void SetSprite(platform::render::SpritePtr value) { sprite_ = std::move(value); }

    void Populate(platform::ui::UiDrawContext& ctx) override;

  private:
    platform::render::SpritePtr sprite_;
};

}  // namespace QuorvaneFighter::Scripts::UI
