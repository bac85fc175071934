#pragma once
// Where a stage sits in its phase of seven, and which levels of that phase are its box and boss
// stages. The home's stage track draws from this; the match reads the same table.
#include <array>
#include <utility>

namespace QuorvaneFighter::Scripts::UI {

inline constexpr int kStagesPerPhase = 7;

// (box level, boss level) of each phase, repeating every nine phases.
inline constexpr std::array<std::pair<int, int>, 9> kStageMilestonePresets{{
    {4, 6},
    {3, 5},
    {2, 6},
    {1, 4},
    {3, 6},
    {2, 4},
    {1, 5},
    {5, 6},
    {2, 5},
}};

struct StageOnProcess {
    int level = 0;  // 0 to 6 within the phase
    int box = 0;
    int boss = 0;
    bool operator==(const StageOnProcess&) const = default;
};

int PhaseOf(int stage);
int LevelOnPhase(int stage);
StageOnProcess GetCurrentStageOnProcess(int stage);

}  // namespace QuorvaneFighter::Scripts::UI
