/*
 * Feeds the fields of an enemy's tuning record into the stage formulas of EnemyHelper. Health and
 * damage follow the phases, so with a positive delta they drop back when a new phase starts, while
 * cooldowns run on the whole stage number down to a minimum.
 */
#include "combat/EnemyStageProperties.h"

#include "combat/EnemyHelper.h"

namespace QuorvaneFighter::Scripts::Models::Data {

using Helpers::EnemyHelper;

int GetHealth(const EnemyProperties& p, int currentStage) {
    // With base 50 and delta 5, stage 8 gives 50 + 5 * (3 + 1) = 70.
    return EnemyHelper::GetProperty(currentStage, p.BaseHealth, p.DeltaHealth);
}

int GetDamage(const EnemyProperties& p, int currentStage) {
    return EnemyHelper::GetProperty(currentStage, p.BaseDamage, p.DeltaDamage);
}

float GetCooldownAttack(const EnemyProperties& p, int currentStage) {
    return EnemyHelper::GetCooldown(currentStage, p.BaseCooldownAttack, p.DeltaCooldownAttack,
                                    p.MinCooldownAttack);
}

float GetCooldownDefend(const EnemyProperties& p, int currentStage) {
    return EnemyHelper::GetCooldown(currentStage, p.BaseCooldownDefend, p.DeltaCooldownDefend,
                                    p.MinCooldownDefend);
}

}  // namespace QuorvaneFighter::Scripts::Models::Data
