#include "screens/PopupNotEnough.h"

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ScrollRect.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;
using Definition::Enums::RewardType;

void PopupNotEnough::Awake() {
    BasePanel::Awake();
    _container = transform().Find("Container");
    if (!_container) {
        platform::Debug::LogError("PopupNotEnough: no child \"Container\"");
        return;
    }
    _txtDetail = TransformExtensions::FindDeepChilds<platform::ui::Text>(_container, "txtDetail");
    _btnShopGold =
        TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnShopGold");
    _btnShopGem = TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnShopGem");
    for (platform::ui::Button* b : {_btnShopGold.Get(), _btnShopGem.Get()}) {
        if (b) BaseFeatures::ButtonExtensions::SetAction(b, [this] { GotoShop(); });
    }
}

void PopupNotEnough::OnEnable() {
    answered_ = false;
    BasePanel::OnEnable();
}

void PopupNotEnough::Active(RewardType type) {
    gameObject().SetActive(true);
    const bool gem = type == RewardType::GEM;
    if (!gem && type != RewardType::GOLD) return;
    if (auto* t = _txtDetail.Get()) t->SetText(gem ? kGemText : kGoldText);
    if (auto* b = _btnShopGem.Get()) b->gameObject().SetActive(gem);
    if (auto* b = _btnShopGold.Get()) b->gameObject().SetActive(!gem);
}

void PopupNotEnough::Answer(bool isShopOpened) {
    if (answered_) return;
    answered_ = true;
    OnWentShop.Invoke(isShopOpened);
}

void PopupNotEnough::GotoShop() {
    if (!gameObject().ActiveSelf() || answered_) return;
    if (platform::Transform* shop = Shop.Get()) {
        shop->gameObject().SetActive(true);
        if (auto* scroll =
                TransformExtensions::FindDeepChilds<platform::ui::ScrollRect>(shop, "Scroll View")) {
            scroll->SetVerticalNormalizedPosition(0);
        }
    } else {
        platform::Debug::LogError("PopupNotEnough: no shop set in the scene");
    }
    Answer(true);
    gameObject().SetActive(false);
}

void PopupNotEnough::OnDeActive(float fadeOutDuration) {
    Answer(false);
    BasePanel::OnDeActive(fadeOutDuration);
}

void PopupNotEnough::FadeIn(std::function<void()> onCompleted) {
    const float d = FADE_IN_DURATION();
    AnimationExtensions::DOCrossAlpha(*_group, 0, 1)
        ->SetDuration(d)
        .OnComplete(std::move(onCompleted))
        .Play();
    if (_container) {
        AnimationExtensions::DOScale(*_container, glm::vec3(0.5f), glm::vec3(1))
            ->SetDuration(d)
            .SetCurve(PresetCurves::OutBounce())
            .Play();
    }
}

void PopupNotEnough::FadeOut(float, std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
}

}  // namespace QuorvaneFighter::Scripts::UI
