#pragma once
// The battle HUD as the player sees it change: the bullet counter and the damage flash.
namespace QuorvaneFighter::Scripts::Interfaces {

class IGameplayUI {
  public:
    virtual ~IGameplayUI() = default;
    virtual void SetBulletAmount(int amount) = 0;
    virtual void DeactivateAmount() = 0;
    virtual void PlayDamageIndicator() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
