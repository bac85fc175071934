/*
 * Opens and closes the settings panel by animating its opacity and the scale of its window. Play()
 * turns a state name into one of the two fades. Each fade first stops the running one, and shown_
 * records which was asked for last, so a closing fade cannot switch off a panel that has been
 * reopened.
 */
#include "screens/SettingsMotion.h"

#include <string>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {
// Opening grows the window from this scale to 1 and closing shrinks it back here.
constexpr float kHiddenScale = 0.6f;
}

void SettingsMotion::Awake() {
    group_ = gameObject().GetComponent<platform::ui::CanvasGroup>();
    // The fades use group_ without a check, so one is added when the object has none; window_ may
    // stay null, and then only the opacity moves.
    if (!group_) group_ = gameObject().AddComponent<platform::ui::CanvasGroup>();
    window_ = transform().Find("Container");
}

void SettingsMotion::Play(std::string_view state) {
    if (state == "SettingFadeIn") {
        FadeIn();
    } else if (state == "SettingFadeOut") {
        FadeOut();
    } else {
        platform::Debug::LogWarning("settings panel: no state '" + std::string(state) + "'");
    }
}

void SettingsMotion::FadeIn() {
    using BaseFeatures::AnimationExtensions;
    gameObject().SetActive(true);
    shown_ = true;
    AnimationExtensions::DOKill(*this);
    if (window_) AnimationExtensions::DOKill(*window_);
    group_->SetAlpha(0);
    group_->SetInteractable(true);
    platform::ObjectRef<SettingsMotion> self(this);
    AnimationExtensions::DOFloatProgression(*this, 0, 1,
                                            [self](float t) {
                                                if (!self) return;
                                                self->group_->SetAlpha(t);
                                            })
        ->SetDuration(kDuration)
        .Play();
    if (window_) {
        // Twice the fade's length, so the window is still settling after the panel is fully
        // opaque.
        AnimationExtensions::DOScale(*window_, glm::vec3(kHiddenScale), glm::vec3(1))
            ->SetCurve(BaseFeatures::PresetCurves::OutBounce())
            .SetDuration(kDuration * 2)
            .Play();
    }
}

void SettingsMotion::FadeOut() {
    using BaseFeatures::AnimationExtensions;
    if (!gameObject().ActiveInHierarchy()) return;
    shown_ = false;
    AnimationExtensions::DOKill(*this);
    if (window_) AnimationExtensions::DOKill(*window_);
    // Taps during the fade-out fall on nothing rather than on the switches.
    group_->SetInteractable(false);
    platform::ObjectRef<SettingsMotion> self(this);
    // Starts from the current opacity, so closing part-way through an opening runs from 0.4 to 0,
    // say, instead of jumping to 1 first.
    const float from = group_->alpha();
    AnimationExtensions::DOFloatProgression(*this, from, 0,
                                            [self](float t) {
                                                if (!self) return;
                                                self->group_->SetAlpha(t);
                                            })
        ->SetDuration(kDuration)
        .OnComplete([self] {
            if (self && !self->shown_) self->gameObject().SetActive(false);
        })
        .Play();
    if (window_) {
        AnimationExtensions::DOScale(*window_, window_->LocalScale(), glm::vec3(kHiddenScale))
            ->SetDuration(kDuration)
            .Play();
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
