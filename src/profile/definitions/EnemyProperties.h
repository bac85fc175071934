#pragma once

namespace QuorvaneFighter::Scripts::Models::Data {

// The enemy tuning numbers; the per-stage arithmetic over them belongs to the combat side.
struct EnemyProperties {
    int BaseHealth = 50;
    int BaseDamage = 10;
    int DeltaHealth = 3;
    int DeltaDamage = 1;
    float BaseCooldownAttack = 6.0f;
    float DeltaCooldownAttack = 0.05f;
    float MinCooldownAttack = 3.0f;
    float BaseCooldownDefend = 8.0f;
    float DeltaCooldownDefend = 0.05f;
    float MinCooldownDefend = 4.0f;
};

}  // namespace QuorvaneFighter::Scripts::Models::Data
