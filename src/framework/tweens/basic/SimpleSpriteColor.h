#pragma once
// The colour of a sprite in the scene, per channel.
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/Color.h"
#include "platform/render/SpriteRenderer.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleSpriteColor : public BaseAnimation {
  public:
    // `renderer` may be nullptr when the object has none; then nothing is written.
    SimpleSpriteColor(platform::GameObject& owner, platform::render::SpriteRenderer* renderer,
                      const platform::Color& start, const platform::Color& end)
        : m_render(renderer), startColor(start), endColor(end), key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        platform::render::SpriteRenderer* renderer = m_render.Get();
        if (!renderer) return;
        dummyColor = platform::LerpUnclamped(startColor, endColor, evaluate);
        renderer->color = dummyColor;
    }
    int GetInstanceID() const override { return key_; }

  private:
    platform::ObjectRef<platform::render::SpriteRenderer> m_render;
    platform::Color startColor;
    platform::Color endColor;
    platform::Color dummyColor;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Basic
