#pragma once
// The five equipment slots of the inventory: left hand, right hand, armour, shoes, shield.
#include "platform/core/Transform.h"
#include "screens/elements/ItemEquip.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelInventory;

struct MyEquipment {
    MyEquipment() = default;
    MyEquipment(PanelInventory* controller, platform::Transform* rootPanel);

    // Each slot from the profile as it is now.
    void UpdateView();

    PanelInventory* _controller = nullptr;
    platform::Transform* _rootPanel = nullptr;
    Models::UI::ItemEquip _weaponRight{nullptr};
    Models::UI::ItemEquip _weaponLeft{nullptr};
    Models::UI::ItemEquip _armor{nullptr};
    Models::UI::ItemEquip _shoe{nullptr};
    Models::UI::ItemEquip _shield{nullptr};
};

}  // namespace QuorvaneFighter::Scripts::UI
