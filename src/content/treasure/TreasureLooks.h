#pragma once
// The materials of the crate and loot box models per type. A model's body parts all share one
// material: a small palette texture whose swatches (body, band, trim, jewel) each part picks
// through its texture coordinates, so switching a type swaps one texture and every part keeps
// its role colour. The glow is unlit and see-through in the type's jewel colour.
#include <vector>

#include "platform/render/Texture.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/treasure/TreasureSwitchable.h"

namespace QuorvaneFighter::Content {

enum class Swatch { Body = 0, Band = 1, Trim = 2, Jewel = 3 };
inline constexpr int kSwatchCount = 4;

// The texture coordinate of a swatch's centre in every palette texture.
float SwatchU(Swatch swatch);

// Looks are made once and shared, like the rest of the designers' data. BASIC..EXOTIC only: an
// empty slot has no look.
const Scripts::Models::UI::TreasureUI& CrateLook(Scripts::Definition::Enums::CrateType type);
const Scripts::Models::UI::TreasureUI& LootBoxLook(Scripts::Definition::Enums::LootBoxType type);
// In the switchables' option order: BASIC, RARE, EXOTIC and SIMPLE, ADVANCE, ULTRA.
std::vector<Scripts::Models::UI::TreasureUI> CrateLooks();
std::vector<Scripts::Models::UI::TreasureUI> LootBoxLooks();

}  // namespace QuorvaneFighter::Content
