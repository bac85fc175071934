#pragma once
// Flips the sprite of a target through a sheet: a UI image or a scene sprite, which differ only in
// how a sprite is set.
#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/basic/SheetFrame.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace BaseFeatures::DOAnimations::Basic {

inline void ShowSprite(platform::ui::Image& image, const platform::render::SpritePtr& sprite) {
    image.SetSprite(sprite);
}
inline void ShowSprite(platform::render::SpriteRenderer& renderer,
                       const platform::render::SpritePtr& sprite) {
    renderer.sprite = sprite;
}

template <typename Target>
class SheetAnimation : public BaseAnimation {
  public:
    // `target` may be nullptr when the object has none; then nothing is shown.
    SheetAnimation(platform::GameObject& owner, Target* target, SpriteSheet sprites_)
        : target_(target),
          sprites(std::move(sprites_)),
          intervalPerFrame(sprites.empty() ? 1.0f : 1.0f / static_cast<float>(sprites.size())),
          key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        Target* target = target_.Get();
        if (!target || sprites.empty()) return;
        frame = SheetFrame(evaluate, intervalPerFrame, sprites.size());
        ShowSprite(*target, sprites[static_cast<std::size_t>(frame)]);
    }
    int GetInstanceID() const override { return key_; }
    int Frame() const { return frame; }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SheetAnimation>(runner, *this);
    }

  private:
    platform::ObjectRef<Target> target_;
    SpriteSheet sprites;
    float intervalPerFrame;
    int frame = 0;
    int key_;
};

using ImageSheetAnimation = SheetAnimation<platform::ui::Image>;
using SpriteSheetAnimation = SheetAnimation<platform::render::SpriteRenderer>;

}  // namespace BaseFeatures::DOAnimations::Basic
