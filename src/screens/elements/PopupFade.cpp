/*
 * Starts separate tweens for a panel's alpha and its container's scale. The callback belongs to
 * the fade alone, so it does not depend on there being a container.
 */
#include "screens/elements/PopupFade.h"

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;

void PopIn(platform::ui::CanvasGroup& group, platform::Transform* container, float duration,
           BaseFeatures::CurvePtr alphaCurve, std::function<void()> onCompleted) {
    auto fade = AnimationExtensions::DOCrossAlpha(group, 0, 1);
    fade->SetDuration(duration).OnComplete(std::move(onCompleted));
    // The curve is set only when given, leaving the tween's default in place otherwise.
    if (alphaCurve) fade->SetCurve(std::move(alphaCurve));
    fade->Play();
    if (!container) return;
    AnimationExtensions::DOScale(*container, glm::vec3(0.5f), glm::vec3(1))
        ->SetDuration(duration)
        .SetCurve(BaseFeatures::PresetCurves::OutBounce())
        .Play();
}

void PopOut(platform::ui::CanvasGroup& group, platform::Transform* container, float duration,
            float endScale, std::function<void()> onCompleted) {
    if (duration <= 0) {
        group.SetAlpha(0);
        // Invoking an empty std::function throws, so the callback is tested here. This path
        // returns before the container is touched, and its scale stays as it was.
        if (onCompleted) onCompleted();
        return;
    }
    AnimationExtensions::DOCrossAlpha(group, 1, 0)
        ->SetDuration(duration)
        .OnComplete(std::move(onCompleted))
        .Play();
    if (!container) return;
    AnimationExtensions::DOScale(*container, glm::vec3(1), glm::vec3(endScale))
        ->SetDuration(duration)
        .SetCurve(BaseFeatures::PresetCurves::InBounce())
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::UI
