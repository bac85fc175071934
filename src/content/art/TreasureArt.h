#pragma once
// Crates (per crate type) and loot boxes (per loot box type), their header ribbons and title
// plates. A crate is a square box with bands, a loot box an arched chest; the type shows in the
// wood or metal, the bands and the jewel on the lock.
#include <string>

#include "platform/render/Sprite.h"
#include "profile/definitions/RewardEnums.h"

namespace QuorvaneFighter::Content {

using Scripts::Definition::Enums::CrateType;
using Scripts::Definition::Enums::LootBoxType;

inline constexpr int kTreasureSize = 320;
inline constexpr int kHeaderWidth = 720, kHeaderHeight = 180;

// "Crates/RARE", "Crates/RARE/Header", "Crates/RARE/Title"; likewise "LootBoxes/ULTRA…".
std::string TreasureAddress(CrateType type);
std::string TreasureAddress(LootBoxType type);

// Types with a box to show: BASIC, RARE, EXOTIC (an empty slot has no art).
platform::render::SpritePtr DrawCrate(CrateType type);
platform::render::SpritePtr DrawLootBox(LootBoxType type);
platform::render::SpritePtr DrawHeader(CrateType type);
platform::render::SpritePtr DrawHeader(LootBoxType type);
platform::render::SpritePtr DrawTitle(CrateType type);
platform::render::SpritePtr DrawTitle(LootBoxType type);

}  // namespace QuorvaneFighter::Content
