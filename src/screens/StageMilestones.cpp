#include "screens/StageMilestones.h"

namespace QuorvaneFighter::Scripts::UI {

int PhaseOf(int stage) {
    return stage < kStagesPerPhase ? 0 : stage / kStagesPerPhase;
}

int LevelOnPhase(int stage) {
    return stage < kStagesPerPhase ? stage : stage % kStagesPerPhase;
}

StageOnProcess GetCurrentStageOnProcess(int stage) {
    // A counter read back from a damaged profile may be negative: show it as the first stage.
    if (stage < 0) stage = 0;
    const auto& [box, boss] = kStageMilestonePresets[static_cast<std::size_t>(PhaseOf(stage)) %
                                                     kStageMilestonePresets.size()];
    return {LevelOnPhase(stage), box, boss};
}

}  // namespace QuorvaneFighter::Scripts::UI
