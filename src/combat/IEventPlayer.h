#pragma once
// What the hand animations tell the player, in the order the slots were declared.
namespace QuorvaneFighter::Scripts::Interfaces {

class IEventPlayer {
  public:
    virtual ~IEventPlayer() = default;
    virtual void HoldingHand() = 0;
    virtual void AttackCompleted() = 0;
    virtual void MakeDamage() = 0;
    virtual void RollbackNone() = 0;
    virtual void OnDodged() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
