#pragma once
// The state machine every crate and loot box model plays. "intro" drops the box in with a spin
// and a squash, "idle" bobs it gently (looping), "opening" squashes it, throws the lid open with
// a burst of glow and shuts it again; intro and opening fall back to idle when they end.
// The clips move three children of the animator's object: "Pivot" (the box, its origin on the
// floor), "Pivot/Lid" (hinged at the back edge) and "Glow" (the ring of light on the floor).
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace QuorvaneFighter::Content {

inline constexpr float kTreasureIntroSeconds = 0.7f;
inline constexpr float kTreasureIdleSeconds = 2.0f;
inline constexpr float kTreasureOpeningSeconds = 1.0f;
// The lid's angle while fully open, about its hinge.
inline constexpr float kLidOpenDegrees = 105.0f;
// The glow's resting size: a flat disc under the box, a little wider than it.
inline constexpr float kGlowWidth = 1.7f, kGlowHeight = 0.02f;

std::shared_ptr<const platform::anim::AnimatorController> TreasureController();

}  // namespace QuorvaneFighter::Content
