#pragma once
// Icons of the 25 items: one dominant colour per class (swords steel-blue, guns orange, armour
// green, shoes brown, shield purple, the bare fist skin), varied per item by shape details.
#include <string>

#include "platform/render/Sprite.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Content {

using Scripts::Definition::Enums::ItemIdentifier;

// Drawn at the size of the detail view's icon; the grid cells show them smaller.
inline constexpr int kIconSize = 256;

// The address the item files name ("icon_Sword001").
std::string ItemIconAddress(ItemIdentifier id);
platform::render::SpritePtr DrawItemIcon(ItemIdentifier id);

}  // namespace QuorvaneFighter::Content
