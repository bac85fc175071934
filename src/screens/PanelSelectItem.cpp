/*
 * Shows one item's details and lets the player upgrade, equip or remove it. SetProperties loads
 * the item's fixed definition and a copy of its saved record, then LoadProperties fills the texts
 * and ReloadEquipButtons picks the buttons. A click writes to the DataManager first, then
 * refreshes the panel from it and raises EventItemChanged. Upgrading without enough gold goes
 * through the shortage popup, whose answer may close this panel. Widgets are found once in Awake,
 * and one that is absent leaves its part of the display out.
 */
#include "screens/PanelSelectItem.h"

#include <string>

#include <fmt/format.h>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/EnumTraits.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "profile/ItemUpgrade.h"
#include "profile/definitions/Const.h"
#include "screens/IInventoryHost.h"
#include "screens/PanelInventory.h"
#include "screens/PopupNotEnough.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::TransformExtensions;
using Definition::Enums::ItemClass;
using Definition::Enums::ItemIdentifier;
using Definition::Enums::RewardType;
using Helpers::ItemUpgrade;
using Helpers::UpgradeResult;
using Strings = std::vector<std::string>;

// The panel slides along y only, so the two ends lie 1120 units apart; FadeIn and FadeOut use the
// same pair in opposite order.
constexpr glm::vec3 kInfoHidden{0, -580, 0};
constexpr glm::vec3 kInfoShown{0, 540, 0};
// Shared by the panel and the view camera in backHome, so that both are given the same closing
// time.
constexpr float kCloseForShop = 0.25f;

// Gives null when there is no root, and the callers keep that null: the helpers below and the
// checks in LoadProperties skip such a widget.
template <typename T>
T* Deep(platform::Transform* root, const Strings& path) {
    return root ? TransformExtensions::FindDeepChilds<T>(root, path) : nullptr;
}

// Switches the whole button object on or off. Enable leaves it in view and changes only whether it
// can be pressed, so a button may need both calls.
void Show(platform::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Enable(platform::ui::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// A row is the parent of its value text.
void ShowRow(platform::ui::Text* value, bool shown) {
    if (!value) return;
    if (platform::Transform* row = value->transform().Parent()) row->gameObject().SetActive(shown);
}

void SetText(platform::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The ids come from the hand slots, which hold None when emptied, so Weapon has to answer for None
// as well. The caller has already checked the singleton.
bool IsSword(ItemIdentifier id) {
    const DataManager* data = DataManager::Singleton();
    return data->Weapon(id).Class == ItemClass::SWORD;
}

}  // namespace

// The widgets must be found before binding, because BindButtons passes over a button that is still
// null.
void PanelSelectItem::Awake() {
    BasePanel::Awake();
    FindWidgets();
    BindButtons();
}

// Without PanelInfoItem every widget pointer stays null, and the fades then call their completion
// callback directly.
void PanelSelectItem::FindWidgets() {
    _panel = TransformExtensions::FindDeepChilds(&transform(), "PanelInfoItem");
    if (!_panel) return;
    _imgIcon = Deep<platform::ui::Image>(_panel, {"FrameItem", "Icon"});
    _imgFrame = Deep<platform::ui::Image>(_panel, {"FrameItem"});
    // The badge is looked up under the frame, so a panel without a frame has no badge either.
    if (_imgFrame)
        if (platform::Transform* badge = _imgFrame->transform().Find("icEnhance"))
            _icEnhance = &badge->gameObject();
    _txtWeaponName = Deep<platform::ui::Text>(_panel, {"PanelTitle", "txtWeaponName"});
    _txtRank = Deep<platform::ui::Text>(_panel, {"PanelTitle", "txtRank"});
    _sldLevelOfRank = Deep<platform::ui::Slider>(_panel, {"PanelTitle", "Slider"});
    _txtLevel = Deep<platform::ui::Text>(_panel, {"PanelTitle", "Slider", "IconLevel", "Text"});
    _txtLevelOfRank = Deep<platform::ui::Text>(_panel, {"PanelTitle", "Slider", "txtLevelOfRank"});
    // ShowRow hides the parent of the damage, health, cooldown and rounds texts. Each must
    // therefore stay a direct child of its own row, or a wrong object is switched.
    _txtDamage = Deep<platform::ui::Text>(_panel, {"PanelDamage", "txtDamage"});
    _txtHealth = Deep<platform::ui::Text>(_panel, {"PanelHealth", "txtHealth"});
    _txtCooldown = Deep<platform::ui::Text>(_panel, {"PanelCooldown", "txtCooldown"});
    _txtRounds = Deep<platform::ui::Text>(_panel, {"PanelRounds", "txtRounds"});
    _txtRequireGold = Deep<platform::ui::Text>(_panel, {"UpgradeRequire", "txtRequireGold"});
    _txtRequireTicket = Deep<platform::ui::Text>(_panel, {"UpgradeRequire", "txtRequireTicket"});
    _btnUpgrade = Deep<platform::ui::Button>(_panel, {"UpgradeRequire", "btnUpgrade"});
    _btnEquipLeft = Deep<platform::ui::Button>(_panel, {"btnEquipLeft"});
    _btnEquipRight = Deep<platform::ui::Button>(_panel, {"btnEquipRight"});
    _btnRemoveLeft = Deep<platform::ui::Button>(_panel, {"btnRemoveLeft"});
    _btnRemoveRight = Deep<platform::ui::Button>(_panel, {"btnRemoveRight"});
    _btnEquipCenter = Deep<platform::ui::Button>(_panel, {"btnEquipCenter"});
    _btnRemoveCenter = Deep<platform::ui::Button>(_panel, {"btnRemoveCenter"});
}

void PanelSelectItem::BindButtons() {
    // The handlers keep a raw pointer to this panel, so they must not run after it is destroyed.
    const auto bind = [this](platform::ui::Button* button, void (PanelSelectItem::*action)()) {
        if (button)
            BaseFeatures::ButtonExtensions::SetAction(button,
                                                      [this, action] { (this->*action)(); });
    };
    bind(_btnUpgrade, &PanelSelectItem::UpgradeClicked);
    bind(_btnEquipLeft, &PanelSelectItem::EquipLeftClicked);
    bind(_btnEquipRight, &PanelSelectItem::EquipRightClicked);
    bind(_btnRemoveLeft, &PanelSelectItem::RemoveLeftClicked);
    bind(_btnRemoveRight, &PanelSelectItem::RemoveRightClicked);
    bind(_btnEquipCenter, &PanelSelectItem::EquipCenterClick);
    bind(_btnRemoveCenter, &PanelSelectItem::RemoveCenterClick);
}

// _properties points into the DataManager's own data, while _weapon is a copy that goes stale when
// the store changes. Both must be set before the two loads below, which read them. Without a
// DataManager the previous item stays on display.
void PanelSelectItem::SetProperties(ItemIdentifier key) {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    _properties = &data->Weapon(key);
    _weapon = data->Item(key);
    LoadProperties();
    ReloadEquipButtons(key);
}

// Draws from _properties and _weapon alone and never asks the store, so a caller that changed the
// record has to refresh _weapon first.
void PanelSelectItem::LoadProperties() {
    if (!_properties) return;
    const auto& p = *_properties;
    const auto& m = _weapon;
    const auto rankIndex = static_cast<std::size_t>(m.Rank);
    if (_imgIcon) _imgIcon->SetSprite(p.Icon);
    // FrameItems is indexed by the rank's number. A rank beyond the list leaves the frame's
    // current sprite in place.
    if (_imgFrame && rankIndex < FrameItems.size()) _imgFrame->SetSprite(FrameItems[rankIndex]);
    SetText(_txtWeaponName, p.Name);

    SetText(_txtRank, std::string(platform::EnumName(m.Rank)));
    if (_txtRank) {
        const auto& colours = Definition::Const::ColorTextRanks();
        const auto colour = colours.find(m.Rank);
        // A rank without a colour gets white, so the colour of the item shown before does not
        // linger.
        _txtRank->SetColor(colour != colours.end() ? colour->second : platform::Color::White());
    }
    SetText(_txtLevel, std::to_string(m.Level));

    const bool atMax = m.IsMaxLevel(p);
    // The slider counts levels inside the current rank, while txtLevel shows the overall level.
    // With 3 levels done in a rank of 10, the slider stands at 3 of 10 and its text reads "3/10".
    const int maxOfRank = p.Hierarchies[m.Rank].MaxLevel;
    if (_sldLevelOfRank) {
        // The maximum goes in before the value, so the value is placed on this rank's scale and
        // not on that of the item shown before.
        _sldLevelOfRank->SetMaxValue(static_cast<float>(maxOfRank));
        _sldLevelOfRank->SetValueWithoutNotify(static_cast<float>(m.LevelOfRank(p)));
    }
    SetText(_txtLevelOfRank,
            atMax ? std::string("MAX LEVEL") : fmt::format("{}/{}", m.LevelOfRank(p), maxOfRank));

    SetText(_txtDamage, std::to_string(m.Damage(p)));
    SetText(_txtHealth, std::to_string(m.Health(p)));
    // Seven significant digits, as a float prints by default: 0.846s, not 0.84599996s.
    SetText(_txtCooldown, fmt::format("{:.7g}s", m.Cooldown(p)));
    SetText(_txtRounds, std::to_string(m.Combo(p)));

    SetText(_txtRequireGold, std::to_string(m.RequireGold(p)));
    const int required = m.RequireTicket(p);
    // Only the owned count turns red, and only when it is short: 3 of 5 shows a red 3 before "/5",
    // while 5 of 5 stays plain.
    SetText(_txtRequireTicket, m.Ticket < required
                                   ? fmt::format("<color=red>{}</color>/{}", m.Ticket, required)
                                   : fmt::format("{}/{}", m.Ticket, required));
    if (_icEnhance) _icEnhance->SetActive(p.EnhanceLevel > 0);

    if (_btnUpgrade) {
        // The same button serves both steps; the record decides whether the next one is an
        // evolution.
        if (auto* label =
                _btnUpgrade->gameObject().GetComponentInChildren<platform::ui::Text>(true))
            label->SetText(m.IsEvolution(p) ? "EVOLVE" : "升级");
        // Gold is left out of this test on purpose of the flow: a click without enough gold must
        // still get through, since UpgradeClicked answers it with the shortage popup.
        _btnUpgrade->SetInteractable(!atMax && m.Ticket >= required);
    }
}

// The class is taken from _properties, not from id, so id must be the item that SetProperties
// loaded last. Each branch sets every button it depends on, because the widgets keep the state of
// the previous item.
void PanelSelectItem::ReloadEquipButtons(ItemIdentifier id) {
    const DataManager* data = DataManager::Singleton();
    if (!data || !_properties) return;
    const ItemClass itemClass = _properties->Class;
    const ItemIdentifier left = data->WeaponLeft();
    const ItemIdentifier right = data->WeaponRight();

    // Hand items use the left and right buttons, so the centre pair and the health row are hidden.
    if (itemClass == ItemClass::BARE_HAND || itemClass == ItemClass::SWORD ||
        itemClass == ItemClass::GUN) {
        Show(_btnEquipCenter, false);
        Show(_btnRemoveCenter, false);
        ShowRow(_txtHealth, false);
        // Hand weapons have a cooldown too; leaving the row as the last item left it would make
        // the same sword show it or not depending on what was opened before.
        ShowRow(_txtCooldown, true);
        ShowRow(_txtRounds, true);
        ShowRow(_txtDamage, true);
        // A sword already in the right hand can be removed or moved to the left. The left button
        // is enabled even though a sword is carried, because EquipHand empties the right hand
        // during the move.
        if (itemClass == ItemClass::SWORD && id == right) {
            Show(_btnRemoveRight, true);
            Show(_btnEquipLeft, true);
            Enable(_btnEquipLeft, true);
            Show(_btnEquipRight, false);
            Show(_btnRemoveLeft, false);
        } else if (itemClass == ItemClass::SWORD && id == left) {
            Show(_btnRemoveLeft, true);
            Show(_btnEquipRight, true);
            Enable(_btnEquipRight, true);
            Show(_btnEquipLeft, false);
            Show(_btnRemoveRight, false);
        } else if (itemClass == ItemClass::SWORD) {
            // A sword held in neither hand may not become a second one. With another sword in the
            // left hand, the right button is disabled and the left stays enabled, so the new sword
            // can only replace the old one.
            Show(_btnEquipLeft, true);
            Show(_btnEquipRight, true);
            Show(_btnRemoveLeft, false);
            Show(_btnRemoveRight, false);
            Enable(_btnEquipRight, !IsSword(left));
            Enable(_btnEquipLeft, !IsSword(right));
        } else {
            // A sword opened earlier may have left one of these disabled, so both are enabled
            // again before each hand shows either equip or remove.
            Enable(_btnEquipLeft, true);
            Enable(_btnEquipRight, true);
            Show(_btnRemoveLeft, left == id);
            Show(_btnEquipLeft, left != id);
            Show(_btnRemoveRight, right == id);
            Show(_btnEquipRight, right != id);
        }
        return;
    }

    // Worn items show health instead of damage and rounds, and only a shield keeps its cooldown
    // row.
    ShowRow(_txtRounds, false);
    ShowRow(_txtDamage, false);
    Show(_btnEquipLeft, false);
    Show(_btnEquipRight, false);
    Show(_btnRemoveLeft, false);
    Show(_btnRemoveRight, false);
    ShowRow(_txtCooldown, itemClass == ItemClass::SHIELD);
    ShowRow(_txtHealth, true);
    // Just the slot that matches the item's class is compared with id.
    ItemIdentifier worn = ItemIdentifier::None;
    if (itemClass == ItemClass::ARMOR) worn = data->Armor();
    if (itemClass == ItemClass::SHOE) worn = data->Shoe();
    if (itemClass == ItemClass::SHIELD) worn = data->Shield();
    // The two conditions are opposites, so exactly one of the centre buttons is shown.
    Show(_btnRemoveCenter, worn == id);
    Show(_btnEquipCenter, worn != id);
}

void PanelSelectItem::UpgradeClicked() {
    DataManager* data = DataManager::Singleton();
    if (!data || !_properties) return;
    // The step pays from the store's record, which is the panel's copy unless fragments arrived
    // since the panel opened; it checks the gold before it changes anything.
    const UpgradeResult result = ItemUpgrade::Run(_weapon.Id);
    if (result == UpgradeResult::NotEnoughGold) {
        OpenShortage();
        return;
    }
    // Nothing was upgraded, so there is no redraw, sound or event.
    if (result == UpgradeResult::NotAllowed) return;
    // Run changed the stored record, not this copy, so the copy is read again before the redraw.
    _weapon = data->Item(_weapon.Id);
    LoadProperties();
    Play(result == UpgradeResult::Evolved ? Audios::AudioId::UI::level_up
                                          : Audios::AudioId::UI::item_upgrade);
    // Raised last, so a listener that reads Weapon() gets the upgraded record.
    EventItemChanged.Invoke();
}

void PanelSelectItem::OpenShortage() {
    PopupNotEnough* popup = popupNotEnough.Get();
    if (!popup) {
        platform::Debug::LogWarning("PanelSelectItem: not enough gold and no shortage popup");
        return;
    }
    // A subscription still waiting for its answer is kept, so repeated clicks do not make backHome
    // run several times for one answer. The ObjectRef lets the callback do nothing once the panel
    // is gone.
    if (!shortageAnswer_)
        shortageAnswer_ = popup->OnWentShop.Subscribe(
            [self = platform::ObjectRef<PanelSelectItem>(this)](bool opened) {
                if (self) self->backHome(opened);
            });
    popup->Active(RewardType::GOLD);
}

void PanelSelectItem::backHome(bool isShopOpened) {
    if (PopupNotEnough* popup = popupNotEnough.Get())
        popup->OnWentShop.Unsubscribe(shortageAnswer_);
    // Clearing the handle lets the next shortage subscribe again; OpenShortage tests it.
    shortageAnswer_ = {};
    // The player dismissed the popup without going to the shop, so the item panel stays open.
    if (!isShopOpened) return;
    OnDeActive(kCloseForShop);
    if (IInventoryHost* host = IInventoryHost::Current()) host->CloseViewCamera(kCloseForShop);
}

// The buttons are chosen from the slots in the DataManager, so those must be written before this
// call.
void PanelSelectItem::AfterEquipChange() {
    ReloadEquipButtons(_weapon.Id);
    EventItemChanged.Invoke();
}

// A weapon goes into one hand only: equipping it in one empties the other if it held it.
void PanelSelectItem::EquipHand(bool left) {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    const ItemIdentifier k = _weapon.Id;
    if (IInventoryHost* host = IInventoryHost::Current())
        left ? host->EquipWeaponLeft(k) : host->EquipWeaponRight(k);
    if (left) {
        // For a weapon moving from right to left, the right slot becomes None before the left
        // takes the id. If the right holds something else, it is left alone.
        if (data->WeaponRight() == k) data->SetWeaponRight(ItemIdentifier::None);
        data->SetWeaponLeft(k);
    } else {
        if (data->WeaponLeft() == k) data->SetWeaponLeft(ItemIdentifier::None);
        data->SetWeaponRight(k);
    }
    AfterEquipChange();
    Play(Audios::AudioId::UI::change_weapon);
}

void PanelSelectItem::EquipLeftClicked() {
    EquipHand(true);
}

void PanelSelectItem::EquipRightClicked() {
    EquipHand(false);
}

// The emptied hand fights with the bare fist.
void PanelSelectItem::RemoveHand(bool left) {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    // None marks the hand as empty. It is stored before AfterEquipChange, which then offers the
    // equip button again.
    left ? data->SetWeaponLeft(ItemIdentifier::None) : data->SetWeaponRight(ItemIdentifier::None);
    if (IInventoryHost* host = IInventoryHost::Current())
        left ? host->DeactiveLeftHand() : host->DeactiveRightHand();
    AfterEquipChange();
}

void PanelSelectItem::RemoveLeftClicked() {
    RemoveHand(true);
}

void PanelSelectItem::RemoveRightClicked() {
    RemoveHand(false);
}

void PanelSelectItem::EquipCenterClick() {
    DataManager* data = DataManager::Singleton();
    if (!data || !_properties) return;
    const ItemIdentifier k = _weapon.Id;
    IInventoryHost* host = IInventoryHost::Current();
    // The class picks the slot. Writing the new id replaces whatever was worn there, so no
    // separate removal is needed.
    switch (_properties->Class) {
        case ItemClass::ARMOR:
            data->SetArmor(k);
            if (host) host->SetArmorActive(true);
            break;
        case ItemClass::SHOE:
            data->SetShoe(k);
            if (host) host->SetShoeActive(true);
            break;
        case ItemClass::SHIELD:
            data->SetShield(k);
            break;
        default:
            break;
    }
    AfterEquipChange();
    Play(Audios::AudioId::UI::change_weapon);
}

void PanelSelectItem::RemoveCenterClick() {
    DataManager* data = DataManager::Singleton();
    if (!data || !_properties) return;
    IInventoryHost* host = IInventoryHost::Current();
    // None in the slot no longer matches the shown id, so the reload turns the centre button from
    // remove back to equip.
    switch (_properties->Class) {
        case ItemClass::SHIELD:
            data->SetShield(ItemIdentifier::None);
            break;
        case ItemClass::SHOE:
            data->SetShoe(ItemIdentifier::None);
            if (host) host->SetShoeActive(false);
            break;
        case ItemClass::ARMOR:
            data->SetArmor(ItemIdentifier::None);
            if (host) host->SetArmorActive(false);
            break;
        default:
            break;
    }
    AfterEquipChange();
}

void PanelSelectItem::Play(Audios::AudioId::UI clip) const {
    PlayUiSound(clip, playSound);
}

void PanelSelectItem::FadeIn(std::function<void()> onCompleted) {
    // With nothing to move, the callback still has to run, or a caller waiting for the fade would
    // never continue.
    if (!_panel) {
        if (onCompleted) onCompleted();
        return;
    }
    BaseFeatures::AnimationExtensions::DOAnchoredMove(*_panel, kInfoHidden, kInfoShown)
        ->SetDuration(FADE_IN_DURATION())
        .SetCurve(BaseFeatures::PresetCurves::OutBounce())
        .OnComplete(std::move(onCompleted))
        .Play();
}

void PanelSelectItem::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    if (!_panel) {
        if (onCompleted) onCompleted();
        return;
    }
    BaseFeatures::AnimationExtensions::DOAnchoredMove(*_panel, kInfoShown, kInfoHidden)
        ->SetDuration(fadeOutDuration)
        .SetCurve(BaseFeatures::PresetCurves::InClimb())
        .OnComplete(std::move(onCompleted))
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::UI
