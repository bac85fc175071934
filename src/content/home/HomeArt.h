#pragma once
// The home screen's own pieces in the house style: the battle button, the three side tabs, the
// settings gear and switches, the currency pills and the crate row's empty slots. Each is drawn
// once per run and shared.
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content::HomeArt {

inline constexpr int kBattleWidth = 600, kBattleHeight = 230;
inline constexpr int kTabWidth = 270, kTabHeight = 230;

enum class Tab : int { Shop = 0, LootBox = 1, Upgrade = 2 };

platform::render::SpritePtr BattleButton();
// The side tabs hang off the screen edge: the shop and loot box on the right, upgrade on the left.
platform::render::SpritePtr SideTab(Tab tab);
platform::render::SpritePtr Gear();
platform::render::SpritePtr MusicSwitch();
platform::render::SpritePtr VibrationSwitch();
// The "off" cross drawn over a switch.
platform::render::SpritePtr OffMark();
// A dark rounded pill behind a counter (sliced).
platform::render::SpritePtr Pill();
// A "+" disc at the end of a currency pill.
platform::render::SpritePtr PlusDisc();
// An empty crate slot of the crate row.
platform::render::SpritePtr EmptySlot();
// The translucent strip behind the top bar.
platform::render::SpritePtr TopBar();

}  // namespace QuorvaneFighter::Content::HomeArt
