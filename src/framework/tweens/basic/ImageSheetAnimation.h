/*
 * Turns the curve's factor into a sprite index through SheetFrame, sets that sprite on the image
 * and keeps the index for Frame().
 */
#pragma once
// Flips the sprite of a UI image through a sheet.
#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/basic/SheetFrame.h"
#include "platform/ui/Image.h"

namespace BaseFeatures::DOAnimations::Basic {

class ImageSheetAnimation : public BaseAnimation {
  public:
    ImageSheetAnimation(platform::GameObject& owner, platform::ui::Image* image,
                        SpriteSheet sprites_)
        : m_image(image),
          sprites(std::move(sprites_)),
          intervalPerFrame(sprites.empty() ? 1.0f : 1.0f / static_cast<float>(sprites.size())),
          key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        platform::ui::Image* image = m_image.Get();
        if (!image || sprites.empty()) return;
        // With 4 sprites the interval is 0.25: a factor of 0.6 gives 2.4, so frame 2, and a factor
        // of 1 gives frame 3.
        frame = SheetFrame(evaluate, intervalPerFrame, sprites.size());
        image->SetSprite(sprites[static_cast<std::size_t>(frame)]);
    }
    int GetInstanceID() const override { return key_; }
    int Frame() const { return frame; }

  private:
    platform::ObjectRef<platform::ui::Image> m_image;
    SpriteSheet sprites;
    // Must stay declared after sprites: members initialize in declaration order, and this one
    // reads the size of the moved-in sheet.
    float intervalPerFrame;
    int frame = 0;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Basic
