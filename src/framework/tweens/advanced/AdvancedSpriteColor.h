/*
 * Blends the two node colours of the current segment and assigns the result to the renderer. The
 * base class chooses the segment and the factor, and its Play writes the first node's colour at
 * once, before any delay has run. The key comes from the owning object, so the animation has one
 * even without a renderer.
 */
#pragma once
// Keyed colour of a scene sprite.
#include "framework/tweens/advanced/AdvancedAnimation.h"
#include "platform/core/Color.h"
#include "platform/render/SpriteRenderer.h"

namespace BaseFeatures::DOAnimations::Advanced {

class AdvancedSpriteColor : public AdvancedAnimation<platform::Color> {
  public:
    // `renderer` may be nullptr when the object has none; then nothing is written.
    AdvancedSpriteColor(platform::GameObject& owner, platform::render::SpriteRenderer* renderer,
                        std::vector<KeyNode<platform::Color>> keyFrames_)
        : AdvancedAnimation(std::move(keyFrames_)),
          m_render(renderer),
          key_(owner.GetInstanceID()) {}

    using AdvancedAnimation::OnUpdate;
    void OnUpdate(float evaluate, const platform::Color& a, const platform::Color& b) override {
        platform::render::SpriteRenderer* renderer = m_render.Get();
        if (!renderer) return;
        // Unclamped, so a factor outside 0..1 carries the channels beyond the two node colours.
        dummyColor = platform::LerpUnclamped(a, b, evaluate);
        renderer->color = dummyColor;
    }
    int GetInstanceID() const override { return key_; }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinKeyedPool<AdvancedSpriteColor>(runner);
    }

  private:
    platform::ObjectRef<platform::render::SpriteRenderer> m_render;
    platform::Color dummyColor;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Advanced
