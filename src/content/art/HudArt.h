#pragma once
// The battle HUD's pieces: the five control discs with their icons, the dark well each control
// fills back over while it cools down, the aim reticle, the health bar frame, fills and trail,
// the damage flash and the enemy portrait's ring.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

inline constexpr int kHudControlSize = 240;

inline constexpr const char* kHudAttackLeftAddress = "Hud/AttackLeft";
inline constexpr const char* kHudAttackRightAddress = "Hud/AttackRight";
inline constexpr const char* kHudDodgeLeftAddress = "Hud/DodgeLeft";
inline constexpr const char* kHudDodgeRightAddress = "Hud/DodgeRight";
inline constexpr const char* kHudDefenseAddress = "Hud/Defense";
inline constexpr const char* kHudControlWellAddress = "Hud/ControlWell";
inline constexpr const char* kHudReticleAddress = "Hud/Reticle";
inline constexpr const char* kHudBarFrameAddress = "Hud/BarFrame";
inline constexpr const char* kHudBarFillPlayerAddress = "Hud/BarFillPlayer";
inline constexpr const char* kHudBarFillEnemyAddress = "Hud/BarFillEnemy";
inline constexpr const char* kHudBarTrailAddress = "Hud/BarTrail";
inline constexpr const char* kHudFlashAddress = "Hud/Flash";
inline constexpr const char* kHudPortraitRingAddress = "Hud/PortraitRing";

struct HudPiece {
    const char* address;
    platform::render::SpritePtr (*draw)();
};

// In the order the README lists them.
const std::vector<HudPiece>& HudPieces();

}  // namespace QuorvaneFighter::Content
