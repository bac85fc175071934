#include "screens/PopupNotEnough.h"

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/ui/ScrollRect.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::TransformExtensions;
using Definition::Enums::RewardType;

void PopupNotEnough::Awake() {
    BasePanel::Awake();
    _container = TransformExtensions::FindDeepChilds(&transform(), "Container");
    if (!_container) return;
    _txtDetail = TransformExtensions::FindDeepChilds<platform::ui::Text>(_container, "txtDetail");
    _btnShopGold =
        TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnShopGold");
    _btnShopGem =
        TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnShopGem");
    // Optional: found without the search's log line when a scene has none.
    if (platform::Transform* ok = _container->Find("btnOk"))
        _btnOk = ok->GetComponent<platform::ui::Button>();
    for (platform::ui::Button* button : {_btnShopGold, _btnShopGem})
        if (button) BaseFeatures::ButtonExtensions::SetAction(button, [this] { GotoShop(); });
}

void PopupNotEnough::Active(RewardType type) {
    answered_ = false;
    gameObject().SetActive(true);
    const bool hasShop = Shop.Get() != nullptr;
    auto show = [](platform::ui::Button* button, bool shown) {
        if (button) button->gameObject().SetActive(shown);
    };
    if (type == RewardType::GEM) {
        if (_txtDetail) _txtDetail->SetText("宝石不够！");
        show(_btnShopGem, hasShop);
        show(_btnShopGold, false);
        show(_btnOk, !hasShop);
    } else if (type == RewardType::GOLD) {
        if (_txtDetail) _txtDetail->SetText("金币不够！");
        show(_btnShopGold, hasShop);
        show(_btnShopGem, false);
        show(_btnOk, !hasShop);
    }
}

void PopupNotEnough::Answer(bool isShopOpened) {
    if (answered_) return;
    answered_ = true;
    OnWentShop.Invoke(isShopOpened);
}

void PopupNotEnough::GotoShop() {
    platform::Transform* shop = Shop.Get();
    if (!shop) return;
    shop->gameObject().SetActive(true);
    if (auto* scroll =
            TransformExtensions::FindDeepChilds<platform::ui::ScrollRect>(shop, "Scroll View"))
        scroll->SetVerticalNormalizedPosition(0);
    Answer(true);
    gameObject().SetActive(false);
}

void PopupNotEnough::OnDeActive(float fadeOutDuration) {
    Answer(false);
    BasePanel::OnDeActive(fadeOutDuration);
}

void PopupNotEnough::FadeIn(std::function<void()> onCompleted) {
    const float d = FADE_IN_DURATION();
    if (_group) {
        AnimationExtensions::DOCrossAlpha(*_group, 0, 1)
            ->SetDuration(d)
            .OnComplete(std::move(onCompleted))
            .Play();
    } else if (onCompleted) {
        onCompleted();
    }
    if (_container)
        AnimationExtensions::DOScale(*_container, glm::vec3(0.5f), glm::vec3(1))
            ->SetDuration(d)
            .SetCurve(BaseFeatures::PresetCurves::OutBounce())
            .Play();
}

void PopupNotEnough::FadeOut(float, std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
}

}  // namespace QuorvaneFighter::Scripts::UI
