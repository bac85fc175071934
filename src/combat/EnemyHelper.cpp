/*
 * Computes enemy numbers from a 0-based stage, split into a phase of seven stages and a position
 * within it.
 */
#include "combat/EnemyHelper.h"

#include <algorithm>

namespace QuorvaneFighter::Scripts::Helpers {

int EnemyHelper::GetProperty(int level, int baseValue, int deltaValue) {
    // With base 100 and delta 10, stage 6 gives 160 but stage 7 gives 130: phase 1, position 0.
    return baseValue + deltaValue * (3 * GetPhase(level) + GetLevelOnPhase(level));
}

float EnemyHelper::GetCooldown(int level, float baseValue, float deltaValue, float minValue) {
    // With base 6, delta -0.5 and minimum 3, stage 8 computes 2 and returns 3.
    return std::max(minValue, baseValue + static_cast<float>(level) * deltaValue);
}

int EnemyHelper::GetPhase(int level) {
    // Plain division would put level -8 in phase -1; the test keeps it in phase 0.
    return level < NumberStageEachProcess ? 0 : level / NumberStageEachProcess;
}

int EnemyHelper::GetLevelOnPhase(int level) {
    return level < NumberStageEachProcess ? level : level % NumberStageEachProcess;
}

}  // namespace QuorvaneFighter::Scripts::Helpers
