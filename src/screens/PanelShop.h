#pragma once
// The shop: a scrolling list whose special offer pays 200 gold for a rewarded video. While the
// shop is in, the 3-D stage behind it is hidden.
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

struct ShopItemUI {
    platform::ObjectRef<platform::ui::Text> TxtQuantity;
    platform::ObjectRef<platform::ui::Button> BtnBuy;
};

class PanelShop : public BasePanel {
  public:
    static constexpr int kFreeGold = 200;

    // Plays a rewarded video that pays `goldQuantity` gold when watched to the end.
    void WatchOnClicked(int goldQuantity);
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;
    void OnDeActive(float fadeOutDuration) override;

    std::vector<ShopItemUI> SpecialOffer;
    // The screen controller's stage switch: hidden once the shop is in, back when it leaves.
    std::function<void()> SetDeactivateMap;
    std::function<void()> SetActiveMap;

    platform::Transform* Logo() const { return _logo; }
    platform::Transform* PanelSpecialOffer() const { return _panelSpecialOffer; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    platform::Transform* _logo = nullptr;
    platform::Transform* _panelSpecialOffer = nullptr;
};

// a + b without wrapping past the int range.
int SaturatingAdd(int a, int b);

}  // namespace QuorvaneFighter::Scripts::UI
