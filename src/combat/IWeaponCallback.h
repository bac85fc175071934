#pragma once
// What a ranged weapon tells the hand holding it.
#include "combat/CombatEnums.h"

namespace QuorvaneFighter::Scripts::Interfaces {

class IWeaponCallback {
  public:
    virtual ~IWeaponCallback() = default;
    virtual void OutOfBullet(Definition::Enums::HandSide handSide) = 0;
    virtual void EachShotCall(Definition::Enums::HandSide handSide) = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
