#pragma once
// Fixed numbers of the fight, and the enemy intervals recomputed when each enemy starts.
#include "platform/core/Color.h"

namespace QuorvaneFighter::Scripts::Definition {

struct PlayerConst {
    static constexpr float COOLDOWN_DEFENSE = 6.0f;  // without a shield
    static constexpr float COOLDOWN_DODGE = 6.0f;
    static constexpr platform::Color DamageIndicator1{1.0f, 0.0f, 0.0f, 0.0f};
    static constexpr platform::Color DamageIndicator2{1.0f, 0.0f, 0.0f, 0.75f};
};

struct EnemyConstant {
    static inline float COOLDOWN_ATTACK = 6.0f;
    static inline float COOLDOWN_DODGE = 8.0f;
};

struct Layers {
    // The mask of the layer named "Enemy"; 0 while no layer has that name.
    static int Enemy();
};

struct HurtTags {
    static constexpr const char* Level1 = "Hurt_Level_1";
    static constexpr const char* Level2 = "Hurt_Level_2";
    static constexpr const char* Level3 = "Hurt_Level_3";
};

}  // namespace QuorvaneFighter::Scripts::Definition
