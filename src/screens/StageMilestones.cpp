/*
 * Copies the combat helper's result into the screens' struct by position, so the order level, box,
 * boss must match its fields.
 */
#include "screens/StageMilestones.h"

#include <algorithm>

#include "combat/PlayerHelper.h"

namespace QuorvaneFighter::Scripts::UI {

StageOnProcess GetCurrentStageOnProcess(int stage) {
    const Helpers::StageOnProcess on =
        Helpers::PlayerHelper::GetCurrentStageOnProcess(std::max(stage, 0));
    return {on.levelOnPhase, on.boxLevel, on.bossLevel};
}

}  // namespace QuorvaneFighter::Scripts::UI
