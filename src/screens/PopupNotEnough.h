#pragma once
// Tells the player that gold or gems are missing and offers the shop. Each showing is answered
// exactly once through `OnWentShop`: true when the player went to the shop, false otherwise.
// Without a shop in the scene the shop buttons stay hidden and the optional "btnOk" (which the
// scene makes close the popup) takes their place.
#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupNotEnough : public BasePanel {
  public:
    static constexpr const char* kGemText = "宝石不够！";
    static constexpr const char* kGoldText = "金币不够！";

    void Active(Definition::Enums::RewardType type);
    void GotoShop();
    void OnDeActive(float fadeOutDuration) override;
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    // Callers subscribe right before `Active` and unsubscribe in their handler.
    platform::Event<bool> OnWentShop;
    // The shop panel (scene data); none until the shop exists.
    platform::ObjectRef<platform::Transform> Shop;
    // Shown by the optional "Icon" under the container for the missing currency (scene data).
    platform::render::SpritePtr IconGold;
    platform::render::SpritePtr IconGem;

  protected:
    void Awake() override;

  private:
    void Answer(bool isShopOpened);

    platform::Transform* _container = nullptr;
    platform::ObjectRef<platform::ui::Text> _txtDetail;
    platform::ObjectRef<platform::ui::Button> _btnShopGold;
    platform::ObjectRef<platform::ui::Button> _btnShopGem;
    platform::ObjectRef<platform::ui::Button> _btnOk;
    platform::ObjectRef<platform::ui::Image> _icon;
    // Nothing to answer until a showing starts.
    bool answered_ = true;
};

}  // namespace QuorvaneFighter::Scripts::UI
