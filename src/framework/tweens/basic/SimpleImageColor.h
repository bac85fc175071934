#pragma once
// The colour of a UI image, per channel.
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/Color.h"
#include "platform/ui/Image.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleImageColor : public BaseAnimation {
  public:
    // `image` may be nullptr when the object has none; then nothing is written.
    SimpleImageColor(platform::GameObject& owner, platform::ui::Image* image,
                     const platform::Color& start, const platform::Color& end)
        : m_image(image), startColor(start), endColor(end), key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        platform::ui::Image* image = m_image.Get();
        if (!image) return;
        dummyColor = platform::LerpUnclamped(startColor, endColor, evaluate);
        image->SetColor(dummyColor);
    }
    int GetInstanceID() const override { return key_; }

  private:
    platform::ObjectRef<platform::ui::Image> m_image;
    platform::Color startColor;
    platform::Color endColor;
    platform::Color dummyColor;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Basic
