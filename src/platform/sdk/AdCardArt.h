#pragma once
// The placeholder card's sprites, drawn once with Cairo in the house colours (deep navy panels,
// gold accents, dark outlines). The platform layer has no access to the game's art, so the card
// paints its own.
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace platform::sdk::adcard {

inline constexpr Color kBase{0x14 / 255.0f, 0x18 / 255.0f, 0x33 / 255.0f};
inline constexpr Color kPanel{0x23 / 255.0f, 0x2a / 255.0f, 0x55 / 255.0f};
inline constexpr Color kOutline{0x0b / 255.0f, 0x0e / 255.0f, 0x22 / 255.0f};
inline constexpr Color kGold{0xff / 255.0f, 0xc8 / 255.0f, 0x3d / 255.0f};
inline constexpr Color kSuccess{0x7c / 255.0f, 0xfc / 255.0f, 0x00 / 255.0f};
inline constexpr Color kText{1, 1, 1};
inline constexpr Color kTextSoft{0xc9 / 255.0f, 0xcd / 255.0f, 0xf2 / 255.0f};
inline constexpr Color kMuted{0x7a / 255.0f, 0x7f / 255.0f, 0x9e / 255.0f};

// A navy panel with a gold edge and a dark outline, for nine-slicing (borders of 48 pixels).
render::SpritePtr PanelSprite();
// A white ring on a clear ground, tinted for the countdown's track and its running fill.
render::SpritePtr RingSprite();
// A white disc with a dark cross and outline; the tint says whether closing pays.
render::SpritePtr CloseSprite();
// The advertised "game": a night skyline under a gold fist, on a rounded frame.
render::SpritePtr PromoSprite();

}  // namespace platform::sdk::adcard
