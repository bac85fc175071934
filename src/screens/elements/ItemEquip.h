#pragma once
// One equipment slot widget: its button, the item icon, the level text and the part shown only
// while the slot holds an item.
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ItemModel.h"

namespace QuorvaneFighter::Scripts::Models::UI {

class ItemEquip {
  public:
    // Finds the parts under the slot widget; a missing part is logged and left out.
    explicit ItemEquip(platform::Transform* slot);

    // `None` empties the slot; otherwise the item's icon and level show.
    void Refresh(Definition::Enums::ItemIdentifier id, const Data::ItemModel& model,
                 const ScriptableObjs::WeaponProperties& properties);

    platform::ui::Button* BtnRoot = nullptr;
    platform::ui::Image* ImgIcon = nullptr;
    platform::ui::Text* TxtLevel = nullptr;
    platform::GameObject* Equipped = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::Models::UI
