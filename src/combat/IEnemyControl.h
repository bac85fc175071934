#pragma once
// The enemy fighter as the game-over popup stops it and, after a revive, starts it again.
namespace QuorvaneFighter::Scripts::Interfaces {

class IEnemyControl {
  public:
    virtual ~IEnemyControl() = default;
    virtual void StopAll() = 0;
    virtual void ResetControlAI() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
