/*
 * Runs the shop screen, which pays gold for a rewarded video and animates its logo and offer in
 * and out. Awake finds the two animated parts and Start binds the first offer's button to
 * WatchOnClicked, which adds the gold from the video's callback. FadeIn schedules the hiding of
 * the stage behind the shop, and FadeOut cancels that schedule before bringing the stage back.
 */
#include "screens/PanelShop.h"

#include <limits>
#include <string>

#include "profile/definitions/AudioId.h"
#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/ButtonExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "services/AdsManager.h"

namespace QuorvaneFighter::Scripts::UI {

using API::Ads::AdsManager;
using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;

// The limit is moved by b before comparing, so the check itself cannot overflow. With a =
// 2147483600 and b = 200, a exceeds 2147483447 and the result is 2147483647. A zero b passes both
// checks and returns a.
int SaturatingAdd(int a, int b) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

namespace {

void PlayUi(Audios::AudioId::UI id) {
    // The clips are reached through DataManager, so without one the sound is skipped.
    if (!DataManager::Singleton()) return;
    if (auto clip = DataManager::Audios().UIs.Get(id))
        BaseFeatures::AudioUtilities::PlaySound(clip, 1);
}

}  // namespace

void PanelShop::Awake() {
    BasePanel::Awake();
    // If the content is absent, both pointers stay null and the fades animate the group alone.
    platform::Transform* content = transform().Find("Scroll View/Content");
    if (!content) {
        platform::Debug::LogError("PanelShop: no \"Scroll View/Content\"; the list stays still");
        return;
    }
    _logo = content->Find("Logo");
    _panelSpecialOffer = content->Find("PanelSpecialOffer");
}

void PanelShop::Start() {
    if (SpecialOffer.empty()) {
        platform::Debug::LogError("PanelShop: no special offer in the scene");
        return;
    }
    // Only the first entry is bound. Its label and its payment use the same constant, so they
    // cannot differ.
    const ShopItemUI& free = SpecialOffer.front();
    if (auto* t = free.TxtQuantity.Get()) t->SetText(std::to_string(kFreeGold));
    if (auto* b = free.BtnBuy.Get()) {
        BaseFeatures::ButtonExtensions::SetAction(b, [this] { WatchOnClicked(kFreeGold); });
    }
}

void PanelShop::OnEnable() {
    BasePanel::OnEnable();
    PlayUi(Audios::AudioId::UI::open_popup);
}

void PanelShop::OnDeActive(float fadeOutDuration) {
    PlayUi(Audios::AudioId::UI::close_popup);
    BasePanel::OnDeActive(fadeOutDuration);
}

// The reward rides on this one show: a video closed early leaves nothing behind, and a video
// another screen starts never pays this one.
void PanelShop::WatchOnClicked(int goldQuantity) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        platform::Debug::LogWarning("PanelShop: no rewarded videos in this run");
        return;
    }
    // The callback captures the amount and not the panel, so it does not depend on the shop still
    // existing. It reads the gold when it runs, which keeps changes made during the video.
    ads->ShowRewardedVideo(*this, [goldQuantity] {
        if (DataManager* data = DataManager::Singleton()) {
            data->SetGold(SaturatingAdd(data->Gold(), goldQuantity));
        }
    });
}

void PanelShop::FadeIn(std::function<void()> onCompleted) {
    const float d = FADE_IN_DURATION();
    AnimationExtensions::DOCrossAlpha(*_group, 0, 1)
        ->SetDuration(d)
        .SetCurve(PresetCurves::InClimb())
        .Play();
    if (_logo) {
        AnimationExtensions::DOScale(*_logo, glm::vec3(0), glm::vec3(1))
            ->SetDuration(d)
            .SetCurve(PresetCurves::OutBounce())
            .Play();
    }
    if (_panelSpecialOffer) {
        // This tween waits 0.4 before it starts, so the scale is set to zero now; otherwise the
        // offer would stand at full size until then.
        _panelSpecialOffer->SetLocalScale(glm::vec3(0));
        AnimationExtensions::DOScale(*_panelSpecialOffer, glm::vec3(0), glm::vec3(1))
            ->SetDuration(d)
            .SetCurve(PresetCurves::OutBounce())
            .SetDelay(0.4f)
            .Play();
    }
    // The callback runs first and might destroy the panel, so the reference is tested after it,
    // before the stage is hidden. The wait grows with the fade: a d of 0.5 gives 0.8.
    platform::ObjectRef<PanelShop> self(this);
    AnimationExtensions::DOSchedule(
        *this,
        [self, onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
            if (self && self->SetDeactivateMap) self->SetDeactivateMap();
        },
        1.6f * d);
}

void PanelShop::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    // A shop closed before its fade-in finished must not hide the stage after it is back.
    AnimationExtensions::CancelSchedule(*this);
    // The stage returns before the group starts to fade, so it is already there as the shop turns
    // transparent.
    if (SetActiveMap) SetActiveMap();
    // The caller's callback hangs on this tween, so it comes after the 0.6 delay plus
    // fadeOutDuration.
    AnimationExtensions::DOCrossAlpha(*_group, 1, 0)
        ->SetDuration(fadeOutDuration)
        .SetCurve(PresetCurves::InClimb())
        .SetDelay(0.6f)
        .OnComplete(std::move(onCompleted))
        .Play();
    if (_logo) {
        AnimationExtensions::DOScale(*_logo, glm::vec3(1), glm::vec3(0))
            ->SetDuration(fadeOutDuration)
            .SetCurve(PresetCurves::InClimb())
            .SetDelay(0.6f)
            .Play();
    }
    if (_panelSpecialOffer) {
        // The shorter delay makes the offer start shrinking 0.4 ahead of the logo and the group
        // fade.
        AnimationExtensions::DOScale(*_panelSpecialOffer, glm::vec3(1), glm::vec3(0))
            ->SetDuration(fadeOutDuration)
            .SetCurve(PresetCurves::InClimb())
            .SetDelay(0.2f)
            .Play();
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
