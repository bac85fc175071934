#pragma once
// The tileable patterns the home character wears with its body armour and shoes, found by the
// names the item files give ("texture_Armor_Body_001").
#include <string>

#include "platform/render/Texture.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Content {

using Scripts::Definition::Enums::ItemIdentifier;

inline constexpr int kArmourTextureSize = 128;

// The worn items that dress the character: the three body armours and the three shoes.
bool HasArmourTexture(ItemIdentifier id);
std::string ArmourTextureAddress(ItemIdentifier id);
platform::render::TexturePtr DrawArmourTexture(ItemIdentifier id);

}  // namespace QuorvaneFighter::Content
