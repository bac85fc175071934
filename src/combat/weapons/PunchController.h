/*
 * Lets a fist be driven like any other weapon. The hit moment arrives through OnDamageable and
 * goes to the shared strike with this object as the source of damage and sound, and the muzzle
 * calls have nothing to do.
 */
#pragma once
// The bare fist: a melee strike with the punch animations.
#include "combat/weapons/MeleeStrike.h"
#include "combat/weapons/WeaponController.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class PunchController final : public WeaponController, public MeleeStrike {
  public:
    PunchController() = default;
    PunchController(const PunchController&) = default;
    QF_COMPONENT_CLONE(PunchController)

    void StartMuzzle() override {}
    void StopMuzzle() override {}
    void TurnOffMuzzle() override {}
    int GetHashKeyHand() const override;
    int GetHashKeyPlayer() const override;
    void OnDamageable() override { Strike(*this); }
    // Needed on a clone, whose copied impact point would otherwise still be the template's and
    // whose cached camera is looked up afresh.
    void RemapReferences(const platform::CloneMap& map) override { RemapStrike(map); }

  protected:
    void Awake() override { TakeCamera(); }
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
