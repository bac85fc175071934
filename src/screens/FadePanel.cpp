/*
 * Fades a panel's canvas group and scales its window along with it. The alpha tween is bound to
 * the panel and the scale tween to the window, so each is killed and restarted on its own. Only
 * the alpha tween carries the completion callback that BasePanel waits for.
 */
#include "screens/FadePanel.h"

#include <utility>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::AnimationExtensions;

constexpr float kClosedScale = 0.7f;

// The group's alpha from `from` to `to`; `onCompleted` once at the end.
void FadeGroup(FadePanel& panel, platform::ui::CanvasGroup* group, float from, float to,
               float duration, std::function<void()> onCompleted) {
    // Stops the earlier fade, so an opening and a closing never both write the alpha.
    AnimationExtensions::DOKill(panel);
    platform::ObjectRef<platform::ui::CanvasGroup> target(group);
    if (duration <= 0) {
        group->SetAlpha(to);
        // With no duration the callback runs inside this call, so on closing the panel is already
        // deactivated when FadeOut goes on.
        if (onCompleted) onCompleted();
        return;
    }
    AnimationExtensions::DOFloatProgression(panel, from, to,
                                            [target](float a) {
                                                if (auto* g = target.Get()) g->SetAlpha(a);
                                            })
        ->SetDuration(duration)
        .OnComplete(std::move(onCompleted))
        .Play();
}

}  // namespace

void FadePanel::Awake() {
    BasePanel::Awake();
    window_ = transform().Find("Container");
}

void FadePanel::FadeIn(std::function<void()> onCompleted) {
    FadeGroup(*this, _group, 0, 1, FADE_IN_DURATION(), std::move(onCompleted));
    if (!window_) return;
    AnimationExtensions::DOKill(*window_);
    AnimationExtensions::DOScale(*window_, glm::vec3(kClosedScale), glm::vec3(1))
        ->SetCurve(BaseFeatures::PresetCurves::OutBounce())
        .SetDuration(FADE_IN_DURATION())
        .Play();
}

void FadePanel::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    // Starts from the current alpha: a close at 0.4 during the fade-in goes from 0.4 to 0 without
    // a jump.
    FadeGroup(*this, _group, _group->alpha(), 0, fadeOutDuration, std::move(onCompleted));
    // An instant close can leave the scale alone, since FadeIn starts from kClosedScale anyway.
    if (!window_ || fadeOutDuration <= 0) return;
    AnimationExtensions::DOKill(*window_);
    AnimationExtensions::DOScale(*window_, window_->LocalScale(), glm::vec3(kClosedScale))
        ->SetDuration(fadeOutDuration)
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::UI
