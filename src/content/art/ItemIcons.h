#pragma once
// Icons of the 25 items: one dominant colour per class (swords steel-blue, guns orange, armour
// green, shoes brown, shield purple, the bare fist skin), varied per item by shape details.
#include <array>
#include <string_view>

#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

// Item identifier member names in value order (None first).
inline constexpr std::array<std::string_view, 25> kItemIds{
    "None",     "Sword001", "Sword002", "Sword003", "Sword004", "Sword005", "Gun001",
    "Gun002",   "Gun003",   "Gun004",   "Gun005",   "Gun006",   "Gun007",   "Gun008",
    "Gun009",   "Gun010",   "Gun011",   "Gun012",   "Armor_Body_001", "Armor_Body_002",
    "Armor_Body_003", "Armor_Shoe_001", "Armor_Shoe_002", "Armor_Shoe_003", "Shield001",
};

inline constexpr int kIconSize = 256;

// `index` into kItemIds.
platform::render::SpritePtr DrawItemIcon(int index);

}  // namespace QuorvaneFighter::Content
