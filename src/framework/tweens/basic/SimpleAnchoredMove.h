#pragma once
// A UI element's anchored position; the z of the vectors is ignored.
#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/basic/SimpleScale.h"
#include "platform/ui/RectTransform.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleAnchoredMove : public SimpleScale {
  public:
    // `rect` is the UI rectangle of `target`, or nullptr when it has none.
    SimpleAnchoredMove(platform::Transform& target, platform::ui::RectTransform* rect,
                       const glm::vec3& start_, const glm::vec3& end_)
        : SimpleScale(target, start_, end_), m_RectTransform(rect) {}

    void OnUpdate(float evaluate) override {
        if (!WritableTarget()) return;
        platform::ui::RectTransform* rect = m_RectTransform.Get();
        if (!rect) return;
        const glm::vec3 p = Lerp(evaluate);
        rect->SetAnchoredPosition({p.x, p.y});
    }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SimpleAnchoredMove>(runner, *this);
    }

  private:
    platform::ObjectRef<platform::ui::RectTransform> m_RectTransform;
};

}  // namespace BaseFeatures::DOAnimations::Basic
