/*
 * Links the five equipment slots to the profile and to the inventory panel. The constructor finds
 * each slot widget by name under one root and binds its tap, which raises the panel's item event
 * with the equipped id. What the slots show is set by UpdateView, which reads the ids from the
 * DataManager singleton and does nothing while there is none.
 */
#include "screens/MyEquipment.h"

#include <functional>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "profile/DataManager.h"
#include "screens/PanelInventory.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using Definition::Enums::ItemIdentifier;
using Models::UI::ItemEquip;
using SlotReader = ItemIdentifier (DataManager::*)() const;

ItemEquip FindSlot(platform::Transform* root, const char* name) {
    return ItemEquip(root ? BaseFeatures::TransformExtensions::FindDeepChilds(root, name)
                          : nullptr);
}

// The tap reads the slot when it happens, so a slot changed since the last refresh still
// opens what it holds now.
void BindSlot(ItemEquip& slot, PanelInventory* controller, SlotReader read) {
    if (!slot.BtnRoot || !controller) return;
    // A checked reference, not the raw pointer: a tap that comes after the panel is destroyed
    // stops at the test below.
    platform::ObjectRef<PanelInventory> panel(controller);
    BaseFeatures::ButtonExtensions::SetAction(slot.BtnRoot, [panel, read] {
        DataManager* data = DataManager::Singleton();
        if (!panel || !data) return;
        panel->EventSetItem.Invoke((data->*read)());
    });
}

void RefreshSlot(ItemEquip& slot, ItemIdentifier id) {
    const DataManager* data = DataManager::Singleton();
    // An empty slot has no record to look up, so it is drawn as None with blank data.
    if (id == ItemIdentifier::None || !data) {
        slot.Refresh(ItemIdentifier::None, {}, {});
        return;
    }
    slot.Refresh(id, data->Item(id), data->Weapon(id));
}

}  // namespace

MyEquipment::MyEquipment(PanelInventory* controller, platform::Transform* rootPanel)
    : _controller(controller),
      _rootPanel(rootPanel),
      _weaponRight(FindSlot(rootPanel, "ItemWeaponRight")),
      _weaponLeft(FindSlot(rootPanel, "ItemWeaponLeft")),
      _armor(FindSlot(rootPanel, "ItemArmor")),
      _shoe(FindSlot(rootPanel, "ItemShoe")),
      _shield(FindSlot(rootPanel, "ItemShield")) {
    // Each reader must match the one UpdateView uses for the same slot, or a tap would open a
    // different item from the one drawn.
    BindSlot(_weaponLeft, controller, &DataManager::WeaponLeft);
    BindSlot(_weaponRight, controller, &DataManager::WeaponRight);
    BindSlot(_armor, controller, &DataManager::Armor);
    BindSlot(_shoe, controller, &DataManager::Shoe);
    BindSlot(_shield, controller, &DataManager::Shield);
}

void MyEquipment::UpdateView() {
    const DataManager* data = DataManager::Singleton();
    if (!data) return;
    RefreshSlot(_weaponLeft, data->WeaponLeft());
    RefreshSlot(_weaponRight, data->WeaponRight());
    RefreshSlot(_armor, data->Armor());
    RefreshSlot(_shoe, data->Shoe());
    RefreshSlot(_shield, data->Shield());
}

}  // namespace QuorvaneFighter::Scripts::UI
