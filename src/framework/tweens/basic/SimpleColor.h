#pragma once
// The colour of a target, per channel and unclamped: a UI image or a scene sprite, which differ
// only in how a colour is set.
#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace BaseFeatures::DOAnimations::Basic {

inline void PaintColor(platform::ui::Image& image, const platform::Color& color) {
    image.SetColor(color);
}
inline void PaintColor(platform::render::SpriteRenderer& renderer, const platform::Color& color) {
    renderer.color = color;
}

template <typename Target>
class SimpleColor : public BaseAnimation {
  public:
    // `target` may be nullptr when the object has none; then nothing is written.
    SimpleColor(platform::GameObject& owner, Target* target, const platform::Color& start,
                const platform::Color& end)
        : target_(target), startColor(start), endColor(end), key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        Target* target = target_.Get();
        if (!target) return;
        dummyColor = platform::LerpUnclamped(startColor, endColor, evaluate);
        PaintColor(*target, dummyColor);
    }
    int GetInstanceID() const override { return key_; }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SimpleColor>(runner, *this);
    }

  private:
    platform::ObjectRef<Target> target_;
    platform::Color startColor;
    platform::Color endColor;
    platform::Color dummyColor;
    int key_;
};

using SimpleImageColor = SimpleColor<platform::ui::Image>;
using SimpleSpriteColor = SimpleColor<platform::render::SpriteRenderer>;

}  // namespace BaseFeatures::DOAnimations::Basic
