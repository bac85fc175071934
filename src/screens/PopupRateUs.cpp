/*
 * Takes a star rating, remembers that one was given and closes the popup. OnEnable() goes back to
 * five lit stars, a tap changes the rating, and SubmitOnClick() uses whatever rating stands, so
 * submitting without a tap counts as five. IsRated() reads the stored mark without an instance.
 */
#include "screens/PopupRateUs.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/core/Log.h"
#include "platform/sdk/StoreLink.h"
#include "platform/ui/Button.h"
#include "profile/BasePrefs.h"
#include "screens/elements/PopupFade.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::TransformExtensions;
using BaseFeatures::Utilities::BasePrefs;

bool PopupRateUs::IsRated() {
    return BasePrefs::GetBool(IS_RATED, false);
}

void PopupRateUs::Awake() {
    BasePanel::Awake();
    _container = transform().Find("Container");
    if (!_container) {
        platform::Debug::LogError("PopupRateUs: no child \"Container\"");
        return;
    }
    for (int k = 0; k < kStars; ++k) {
        // A star already assigned is kept; the others are looked up by a one-based name, so index
        // 0 searches for "ContainStars/Star_1/StarActive".
        if (ActivateStars[k]) continue;
        const std::string path = fmt::format("ContainStars/Star_{0}/StarActive", k + 1);
        if (platform::Transform* lit = _container->Find(path)) {
            ActivateStars[k] = platform::ObjectRef<platform::GameObject>(&lit->gameObject());
        }
    }
    if (auto* submit =
            TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnSubmit")) {
        BaseFeatures::ButtonExtensions::SetAction(submit, [this] { SubmitOnClick(); });
    }
}

void PopupRateUs::OnEnable() {
    BasePanel::OnEnable();
    submitting_ = false;
    _starRated = kStars;
    ShowStars(kStars);
}

void PopupRateUs::ShowStars(int litCount) {
    for (int k = 0; k < kStars; ++k) {
        // A litCount of 3 lights indexes 0 to 2 and turns 3 and 4 off.
        if (auto* star = ActivateStars[k].Get()) star->SetActive(k < litCount);
    }
}

void PopupRateUs::StartOnClick(int value) {
    if (value < 0 || value >= kStars) {
        platform::Debug::LogWarning(
            fmt::format("PopupRateUs: no star {}; the rating stays", value));
        return;
    }
    _starRated = value + 1;
    ShowStars(_starRated);
}

void PopupRateUs::SubmitOnClick() {
    if (submitting_) return;
    // Stays set until the next OnEnable(), so a second press does not open the store page twice.
    submitting_ = true;
    // A value of 3 from the tap is a rating of 4 and opens the store page; a rating of 3 does not,
    // but is still marked as rated below.
    if (_starRated > 3) platform::sdk::StoreLink::OpenStorePage();
    BasePrefs::SetBool(IS_RATED, true);
    OnDeActive(0);
}

void PopupRateUs::FadeIn(std::function<void()> onCompleted) {
    PopIn(*_group, _container, FADE_IN_DURATION(), nullptr, std::move(onCompleted));
}

void PopupRateUs::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    // A zero-length fade is the submit's "hide at once".
    PopOut(*_group, _container, fadeOutDuration, 0, std::move(onCompleted));
}

}  // namespace QuorvaneFighter::Scripts::UI
