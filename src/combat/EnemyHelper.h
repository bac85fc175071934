#pragma once
// Enemy strength by stage: one delta per stage inside a phase, and each phase starting three
// deltas above the previous phase's start.
namespace QuorvaneFighter::Scripts::Helpers {

class EnemyHelper {
  public:
    static constexpr int NumberStageEachProcess = 7;

    static int GetProperty(int level, int baseValue, int deltaValue);
    static float GetCooldown(int level, float baseValue, float deltaValue, float minValue);
    static int GetPhase(int level);
    static int GetLevelOnPhase(int level);
};

}  // namespace QuorvaneFighter::Scripts::Helpers
