#pragma once
// Stage arithmetic of the player's side: phases of seven stages, each with a box stage and a boss
// stage, and how much of a hit counts on each hurt collider.
#include <array>
#include <string_view>
#include <utility>

namespace QuorvaneFighter::Scripts::Helpers {

struct StageOnProcess {
    int levelOnPhase = 0;
    int boxLevel = 0;
    int bossLevel = 0;
    bool operator==(const StageOnProcess&) const = default;
};

class PlayerHelper {
  public:
    // (box, boss) levels on phase, by phase mod 9.
    static constexpr std::array<std::pair<int, int>, 9> StageMilestonePresets{{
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

    static int GetPercentHurtByTag(std::string_view tagCollider);
    static std::pair<int, int> GetMilestone(int phase);
    static StageOnProcess GetCurrentStageOnProcess(int currentStage);
    static bool IsLevelBoss(int currentStage);
};

}  // namespace QuorvaneFighter::Scripts::Helpers
