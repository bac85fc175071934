#pragma once
// Interface pieces in the house style: buttons and panels (nine-sliced), badges, stars, the lock,
// a check mark, the close button and the countdown clock.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

struct ButtonStyle {
    std::string address;
    unsigned colour;
};

// Primary green, secondary blue, premium (gems) cyan, danger red, and grey for a button that
// cannot be used now.
const std::vector<ButtonStyle>& ButtonStyles();
platform::render::SpritePtr DrawButton(const ButtonStyle& style);

inline constexpr const char* kPanelAddress = "UI/Panel";
inline constexpr const char* kPanelDarkAddress = "UI/PanelDark";
inline constexpr const char* kCardAddress = "UI/Card";
platform::render::SpritePtr DrawPanel();
// The dark well inside a panel (lists, sliders' tracks, text boxes).
platform::render::SpritePtr DrawPanelDark();
// A reward card: light top, the panel colour below.
platform::render::SpritePtr DrawCard();

inline constexpr const char* kBadgeNotifyAddress = "UI/BadgeNotify";
inline constexpr const char* kBadgeEnhanceAddress = "UI/BadgeEnhance";
inline constexpr const char* kBadgeNewAddress = "UI/BadgeNew";
// Red disc for a count drawn on top.
platform::render::SpritePtr DrawBadgeNotify();
// The enhanced-item mark on icons: a gold chevron badge.
platform::render::SpritePtr DrawBadgeEnhance();
platform::render::SpritePtr DrawBadgeNew();

inline constexpr const char* kStarAddress = "UI/Star";
inline constexpr const char* kStarEmptyAddress = "UI/StarEmpty";
inline constexpr const char* kLockAddress = "UI/Lock";
inline constexpr const char* kCheckAddress = "UI/Check";
inline constexpr const char* kCloseAddress = "UI/ButtonClose";
platform::render::SpritePtr DrawStar(bool lit);
platform::render::SpritePtr DrawLock();
platform::render::SpritePtr DrawCheck();
platform::render::SpritePtr DrawClose();

// The countdown clock: a static face, and the disc above it that a radial fill drains.
inline constexpr const char* kClockFaceAddress = "UI/ClockFace";
inline constexpr const char* kClockFillAddress = "UI/ClockFill";
inline constexpr int kClockSize = 192;
platform::render::SpritePtr DrawClockFace();
platform::render::SpritePtr DrawClockFill();

}  // namespace QuorvaneFighter::Content
