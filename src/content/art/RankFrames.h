#pragma once
// The cell frame of each rank, tinted by the rank colour: what the inventory grid and the detail
// view put behind an item icon.
#include <string>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Content {

using Scripts::Definition::Enums::ItemRank;

inline constexpr int kFrameSize = 256;

// The rank text colours, with our own for the two ranks that table leaves out.
platform::Color RankColor(ItemRank rank);
// "Frames/EPIC"; the common rank keeps its Chinese member name.
std::string RankFrameAddress(ItemRank rank);
platform::render::SpritePtr DrawRankFrame(ItemRank rank);

}  // namespace QuorvaneFighter::Content
