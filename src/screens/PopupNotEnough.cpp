/*
 * Shows which currency is short and reports back whether the player went to the shop. Active()
 * opens a showing and picks the text, icon and button; it ends either through GotoShop() or
 * through OnDeActive(), and both report by way of Answer(). The answered_ flag ties these
 * together: it is cleared when a hidden popup opens and set by the first answer.
 */
#include "screens/PopupNotEnough.h"

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ScrollRect.h"
#include "screens/elements/PopupFade.h"

namespace QuorvaneFighter::Scripts::UI {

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
    _btnShopGem =
        TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnShopGem");
    // Optional: found without the search's log line when a scene has none.
    if (platform::Transform* ok = _container->Find("btnOk")) {
        _btnOk = ok->GetComponent<platform::ui::Button>();
    }
    if (platform::Transform* icon = _container->Find("Icon")) {
        _icon = icon->GetComponent<platform::ui::Image>();
    }
    // Both buttons do the same: the shop opens in one way whichever currency is missing.
    for (platform::ui::Button* b : {_btnShopGold.Get(), _btnShopGem.Get()}) {
        if (b) BaseFeatures::ButtonExtensions::SetAction(b, [this] { GotoShop(); });
    }
}

// A second call while the popup shows belongs to the same showing, so it is answered once.
void PopupNotEnough::Active(RewardType type) {
    if (!gameObject().ActiveSelf()) answered_ = false;
    gameObject().SetActive(true);
    const bool gem = type == RewardType::GEM;
    // The popup is open by now; a type other than gold or gems leaves its content as it was.
    if (!gem && type != RewardType::GOLD) return;
    const bool hasShop = Shop.Get() != nullptr;
    const auto show = [](platform::ui::Button* button, bool shown) {
        if (button) button->gameObject().SetActive(shown);
    };
    if (auto* t = _txtDetail.Get()) t->SetText(gem ? kGemText : kGoldText);
    const platform::render::SpritePtr& icon = gem ? IconGem : IconGold;
    if (auto* image = _icon.Get(); image && icon) image->SetSprite(icon);
    // With a shop just the button of the missing currency shows; without one both hide and btnOk
    // appears.
    show(_btnShopGem.Get(), gem && hasShop);
    show(_btnShopGold.Get(), !gem && hasShop);
    show(_btnOk.Get(), !hasShop);
}

void PopupNotEnough::Answer(bool isShopOpened) {
    if (answered_) return;
    // Set before the event fires, so a handler that closes the popup cannot cause a second answer.
    answered_ = true;
    OnWentShop.Invoke(isShopOpened);
}

void PopupNotEnough::GotoShop() {
    platform::Transform* shop = Shop.Get();
    if (!shop || !gameObject().ActiveSelf() || answered_) return;
    shop->gameObject().SetActive(true);
    if (auto* scroll =
            TransformExtensions::FindDeepChilds<platform::ui::ScrollRect>(shop, "Scroll View")) {
        scroll->SetVerticalNormalizedPosition(0);
    }
    // Answered before hiding, so a later OnDeActive() finds the showing settled and its false is
    // dropped.
    Answer(true);
    gameObject().SetActive(false);
}

void PopupNotEnough::OnDeActive(float fadeOutDuration) {
    Answer(false);
    BasePanel::OnDeActive(fadeOutDuration);
}

void PopupNotEnough::FadeIn(std::function<void()> onCompleted) {
    PopIn(*_group, _container, FADE_IN_DURATION(), nullptr, std::move(onCompleted));
}

void PopupNotEnough::FadeOut(float, std::function<void()> onCompleted) {
    // There is no fade; the callback runs at once, and an empty one is skipped because calling it
    // would throw.
    if (onCompleted) onCompleted();
}

}  // namespace QuorvaneFighter::Scripts::UI
