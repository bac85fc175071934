#pragma once
// The item detail panel: rank, level, stats and upgrade costs of one item, with the equip,
// unequip and upgrade (or evolve) actions. It works on a copy of the item's record and tells
// EventItemChanged after every action, so the inventory behind it shows the change at once.
#include <functional>
#include <vector>

#include "framework/audio/AudioId.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/ItemModel.h"
#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupNotEnough;

class PanelSelectItem : public BasePanel {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    void SetProperties(ItemIdentifier key);
    void LoadProperties();
    void ReloadEquipButtons(ItemIdentifier id);

    void UpgradeClicked();
    void EquipLeftClicked();
    void EquipRightClicked();
    void RemoveLeftClicked();
    void RemoveRightClicked();
    void EquipCenterClick();
    void RemoveCenterClick();

    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    // The item shown, as the panel last read or changed it.
    const Models::Data::ItemModel& Weapon() const { return _weapon; }

    platform::Event<> EventItemChanged;

    // Scene data.
    std::vector<platform::render::SpritePtr> FrameItems;
    platform::ObjectRef<PopupNotEnough> popupNotEnough;
    std::function<void(Audios::AudioId::UI)> playSound;

  protected:
    void Awake() override;

  private:
    void FindWidgets();
    void BindButtons();
    void Play(Audios::AudioId::UI clip) const;
    void EquipHand(bool left);
    void RemoveHand(bool left);
    void OpenShortage();
    void backHome(bool isShopOpened);
    // Re-reads the shown record, reloads the buttons and tells the inventory.
    void AfterEquipChange();

    platform::Transform* _panel = nullptr;
    platform::ui::Image* _imgIcon = nullptr;
    platform::ui::Image* _imgFrame = nullptr;
    platform::GameObject* _icEnhance = nullptr;
    platform::ui::Text* _txtWeaponName = nullptr;
    platform::ui::Text* _txtRank = nullptr;
    platform::ui::Slider* _sldLevelOfRank = nullptr;
    platform::ui::Text* _txtLevel = nullptr;
    platform::ui::Text* _txtLevelOfRank = nullptr;
    platform::ui::Text* _txtDamage = nullptr;
    platform::ui::Text* _txtHealth = nullptr;
    platform::ui::Text* _txtCooldown = nullptr;
    platform::ui::Text* _txtRounds = nullptr;
    platform::ui::Text* _txtRequireGold = nullptr;
    platform::ui::Text* _txtRequireTicket = nullptr;
    platform::ui::Button* _btnUpgrade = nullptr;
    platform::ui::Button* _btnEquipLeft = nullptr;
    platform::ui::Button* _btnEquipRight = nullptr;
    platform::ui::Button* _btnRemoveLeft = nullptr;
    platform::ui::Button* _btnRemoveRight = nullptr;
    platform::ui::Button* _btnEquipCenter = nullptr;
    platform::ui::Button* _btnRemoveCenter = nullptr;

    const ScriptableObjs::WeaponProperties* _properties = nullptr;
    Models::Data::ItemModel _weapon;
    platform::Subscription shortageAnswer_;
};

}  // namespace QuorvaneFighter::Scripts::UI
