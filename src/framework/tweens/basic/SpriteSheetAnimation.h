/*
 * Each update hands the progress to SheetFrame, which picks an index into the sheet, and puts that
 * sprite on the renderer; a renderer that is gone or an empty sheet leaves things as they were.
 */
#pragma once
// Flips the sprite of a scene sprite through a sheet.
#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/basic/SheetFrame.h"
#include "platform/render/SpriteRenderer.h"

namespace BaseFeatures::DOAnimations::Basic {

class SpriteSheetAnimation : public BaseAnimation {
  public:
    SpriteSheetAnimation(platform::GameObject& owner, platform::render::SpriteRenderer* renderer,
                         SpriteSheet sprites_)
        : m_render(renderer),
          sprites(std::move(sprites_)),
          intervalPerFrame(sprites.empty() ? 1.0f : 1.0f / static_cast<float>(sprites.size())),
          key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        platform::render::SpriteRenderer* renderer = m_render.Get();
        if (!renderer || sprites.empty()) return;
        frame = SheetFrame(evaluate, intervalPerFrame, sprites.size());
        renderer->sprite = sprites[static_cast<std::size_t>(frame)];
    }
    int GetInstanceID() const override { return key_; }
    int Frame() const { return frame; }

  private:
    platform::ObjectRef<platform::render::SpriteRenderer> m_render;
    SpriteSheet sprites;
    // Computed from `sprites` after the parameter was moved into it, so it must stay declared
    // below `sprites`. Four sprites give 0.25; an empty sheet gives 1 instead of dividing by zero.
    float intervalPerFrame;
    int frame = 0;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Basic
