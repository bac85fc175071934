#pragma once
// The alpha of a UI group, which fades everything under it.
#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"
#include "platform/ui/CanvasGroup.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleFadeAlpha : public BaseAnimation {
  public:
    // `group` may be nullptr when the object has none; then nothing is written.
    SimpleFadeAlpha(platform::GameObject& owner, platform::ui::CanvasGroup* group, float start_,
                    float end_)
        : grpCanvas(group), start(start_), end(end_), key_(owner.GetInstanceID()) {}

    void OnUpdate(float evaluate) override {
        if (platform::ui::CanvasGroup* g = grpCanvas.Get())
            g->SetAlpha(start + (end - start) * evaluate);
    }
    int GetInstanceID() const override { return key_; }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SimpleFadeAlpha>(runner, *this);
    }

  private:
    platform::ObjectRef<platform::ui::CanvasGroup> grpCanvas;
    float start;
    float end;
    int key_;
};

}  // namespace BaseFeatures::DOAnimations::Basic
