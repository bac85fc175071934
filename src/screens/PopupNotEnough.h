#pragma once
// Tells the player that gold or gems are missing for an action. It answers its listeners once per
// showing through OnWentShop: true when the player went to the shop, false when the popup was
// closed. Without a shop in the scene the shop buttons stay hidden and the optional "btnOk"
// (which the scene makes close the popup) takes their place.
#include <functional>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupNotEnough : public BasePanel {
  public:
    void Active(Definition::Enums::RewardType type);
    void GotoShop();
    void OnDeActive(float fadeOutDuration) override;
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    platform::Event<bool> OnWentShop;
    // The shop panel (scene data); none until the shop exists.
    platform::ObjectRef<platform::Transform> Shop;

  protected:
    void Awake() override;

  private:
    void Answer(bool isShopOpened);

    platform::Transform* _container = nullptr;
    platform::ui::Text* _txtDetail = nullptr;
    platform::ui::Button* _btnShopGold = nullptr;
    platform::ui::Button* _btnShopGem = nullptr;
    platform::ui::Button* _btnOk = nullptr;
    bool answered_ = true;
};

}  // namespace QuorvaneFighter::Scripts::UI
