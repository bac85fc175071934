#pragma once
// The light behind a reward card and behind the box: white rays around a soft disc, fading to
// nothing at the edge. The image's colour tints it.
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

inline constexpr int kRewardGlowSize = 512;

// Drawn once and shared.
platform::render::SpritePtr RewardGlow();

}  // namespace QuorvaneFighter::Content
