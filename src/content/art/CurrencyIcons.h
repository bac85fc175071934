#pragma once
// Gold, gem and fragment icons, and the inline sprite set of rich text (0 gold, 1 gem, 2 any
// other currency).
#include "platform/render/Sprite.h"
#include "platform/ui/SpriteSet.h"

namespace QuorvaneFighter::Content {

inline constexpr int kCurrencySize = 128;

inline constexpr const char* kGoldAddress = "Currency/Gold";
inline constexpr const char* kGemAddress = "Currency/Gem";
inline constexpr const char* kFragmentAddress = "Currency/Fragment";
inline constexpr const char* kCurrencySpritesAddress = "Currency/InlineSprites";

platform::render::SpritePtr DrawGold();
platform::render::SpritePtr DrawGem();
platform::render::SpritePtr DrawFragment();
// Shares the three icons through the catalogue, so text and images show the same pixels.
platform::ui::SpriteSetPtr MakeCurrencySprites();

}  // namespace QuorvaneFighter::Content
