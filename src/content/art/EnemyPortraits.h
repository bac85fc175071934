#pragma once
// The battle HUD's portrait of each enemy of the roster: head and shoulders on a disc, each
// fighter told apart by skin, clothes and headwear.
#include <string>

#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

inline constexpr int kPortraitSize = 192;

// "Enemies/NINJA"; `index` is the position in the enemy roster.
std::string EnemyPortraitAddress(std::size_t index);
platform::render::SpritePtr DrawEnemyPortrait(std::size_t index);

}  // namespace QuorvaneFighter::Content
