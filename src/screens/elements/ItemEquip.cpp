/*
 * Looks up a slot widget's parts once, then switches them between holding an item and being empty.
 * Each part is tested before use, so a null slot gives an object whose Refresh changes nothing.
 */
#include "screens/elements/ItemEquip.h"

#include <string>

#include "framework/extensions/TransformExtensions.h"

namespace QuorvaneFighter::Scripts::Models::UI {

using BaseFeatures::TransformExtensions;

ItemEquip::ItemEquip(platform::Transform* slot) {
    if (!slot) return;
    BtnRoot = slot->GetComponent<platform::ui::Button>();
    ImgIcon = TransformExtensions::FindDeepChilds<platform::ui::Image>(slot, "Icon");
    TxtLevel = TransformExtensions::FindDeepChilds<platform::ui::Text>(
        slot, std::vector<std::string>{"IconLevel", "Text"});
    if (platform::Transform* equipped = TransformExtensions::FindDeepChilds(slot, "Equipped"))
        Equipped = &equipped->gameObject();
}

void ItemEquip::Refresh(Definition::Enums::ItemIdentifier id, const Data::ItemModel& model,
                        const ScriptableObjs::WeaponProperties& properties) {
    const bool holds = id != Definition::Enums::ItemIdentifier::None;
    if (Equipped) Equipped->SetActive(holds);
    if (BtnRoot) BtnRoot->SetInteractable(holds);
    // An emptied slot keeps its old icon and level text; the next Refresh with an item overwrites
    // them.
    if (!holds) return;
    if (ImgIcon) ImgIcon->SetSprite(properties.Icon);
    if (TxtLevel) TxtLevel->SetText(std::to_string(model.Level));
}

}  // namespace QuorvaneFighter::Scripts::Models::UI
