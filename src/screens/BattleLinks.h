#pragma once
// What the battle screen needs from the fight, and what the fight calls on the battle screen.
// The screen holds plain pointers set at wiring time; each call is skipped while one is unset,
// so the HUD can be built and shown without an arena behind it.
namespace QuorvaneFighter::Scripts::Interfaces {

// The HUD as the player fighter reports to it.
class IGameplayUI {
  public:
    virtual ~IGameplayUI() = default;
    virtual void SetBulletAmount(int amount) = 0;
    virtual void DeactivateAmount() = 0;
    virtual void PlayDamageIndicator() = 0;
};

// The player fighter's input entry points (press and release of each control), the revive the
// game-over popup pays for, and where the fighter sends its reports.
class IPlayerInput {
  public:
    virtual ~IPlayerInput() = default;
    virtual void OnHoldHandLeft() = 0;
    virtual void OnHoldHandRight() = 0;
    virtual void OnReleaseHandLeft() = 0;
    virtual void OnReleaseHandRight() = 0;
    virtual void OnDefense() = 0;
    virtual void OnDodgeLeft() = 0;
    virtual void OnDodgeRight() = 0;
    virtual void Revive() = 0;
    virtual void SetUIListener(IGameplayUI* listener) = 0;
};

// The enemy fighter as the game-over popup stops and restarts it.
class IEnemyControl {
  public:
    virtual ~IEnemyControl() = default;
    virtual void StopAll() = 0;
    virtual void ResetControlAI() = 0;
};

// The arena rotation the victory advances.
class IMapControl {
  public:
    virtual ~IMapControl() = default;
    virtual void ChangeMap() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
