#pragma once
// The player fighter as the battle HUD and the autoplay bot drive it: the press and release of
// each control, the revive the game-over popup pays for, and where the fighter reports to.
#include "combat/IGameplayUI.h"

namespace QuorvaneFighter::Scripts::Interfaces {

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

}  // namespace QuorvaneFighter::Scripts::Interfaces
