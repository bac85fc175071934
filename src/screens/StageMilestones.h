#pragma once
// Where a stage sits in its phase of seven, and which levels of that phase are its box and boss
// stages, as the home's stage track draws it. The match's own arithmetic decides; the track only
// shows a damaged (negative) counter as the first stage instead of indexing before its icons.
#include "combat/EnemyHelper.h"

namespace QuorvaneFighter::Scripts::UI {

inline constexpr int kStagesPerPhase = Helpers::EnemyHelper::NumberStageEachProcess;

struct StageOnProcess {
    int level = 0;  // 0 to 6 within the phase
    int box = 0;
    int boss = 0;
    bool operator==(const StageOnProcess&) const = default;
};

StageOnProcess GetCurrentStageOnProcess(int stage);

}  // namespace QuorvaneFighter::Scripts::UI
