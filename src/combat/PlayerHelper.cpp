/*
 * Turns a running stage number into its place in the nine repeating box and boss pairs, and a hurt
 * collider's tag into the percentage of damage that counts.
 */
#include "combat/PlayerHelper.h"

#include "combat/CombatConstants.h"
#include "combat/EnemyHelper.h"

namespace QuorvaneFighter::Scripts::Helpers {

using Definition::HurtTags;

int PlayerHelper::GetPercentHurtByTag(std::string_view tagCollider) {
    if (tagCollider == HurtTags::Level2) return 90;
    if (tagCollider == HurtTags::Level3) return 80;
    return 100;
}

std::pair<int, int> PlayerHelper::GetMilestone(int phase) {
    // A negative phase only comes from a corrupt counter; keep the index in the table anyway.
    const int size = static_cast<int>(StageMilestonePresets.size());
    // The second modulo brings negative remainders back into range: phase -1 gives -1, then 8,
    // then 8, while phase 10 gives 1.
    const int index = ((phase % size) + size) % size;
    return StageMilestonePresets[static_cast<std::size_t>(index)];
}

StageOnProcess PlayerHelper::GetCurrentStageOnProcess(int currentStage) {
    const auto [box, boss] = GetMilestone(EnemyHelper::GetPhase(currentStage));
    return {EnemyHelper::GetLevelOnPhase(currentStage), box, boss};
}

bool PlayerHelper::IsLevelBoss(int currentStage) {
    const int phase = EnemyHelper::GetPhase(currentStage);
    // With seven stages to a phase, phase 1 has its boss at 5 + 7 = 12.
    return currentStage == GetMilestone(phase).second + EnemyHelper::NumberStageEachProcess * phase;
}

}  // namespace QuorvaneFighter::Scripts::Helpers
