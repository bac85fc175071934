#pragma once
// The per-stage operations over the enemy tuning record, for a 0-based stage number.
#include "profile/definitions/EnemyProperties.h"

namespace QuorvaneFighter::Scripts::Models::Data {

int GetHealth(const EnemyProperties& p, int currentStage);
int GetDamage(const EnemyProperties& p, int currentStage);
float GetCooldownAttack(const EnemyProperties& p, int currentStage);
float GetCooldownDefend(const EnemyProperties& p, int currentStage);

}  // namespace QuorvaneFighter::Scripts::Models::Data
