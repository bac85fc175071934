/*
 * Binds the shared melee strike to the weapon interface. OnDamageable passes the weapon itself to
 * Strike, which reads its damage and plays its attack sound; the muzzle calls are empty because a
 * melee weapon has no muzzle.
 */
#pragma once
// A generic melee weapon: a melee strike with the melee animations.
#include "combat/weapons/MeleeStrike.h"
#include "combat/weapons/WeaponController.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class MeleeController final : public WeaponController, public MeleeStrike {
  public:
    MeleeController() = default;
    MeleeController(const MeleeController&) = default;
    QF_COMPONENT_CLONE(MeleeController)

    void StartMuzzle() override {}
    void StopMuzzle() override {}
    void TurnOffMuzzle() override {}
    int GetHashKeyHand() const override;
    int GetHashKeyPlayer() const override;
    void OnDamageable() override { Strike(*this); }
    void RemapReferences(const platform::CloneMap& map) override { RemapStrike(map); }

  protected:
    // The main camera may not exist yet at this point; Strike looks for it again while the pointer
    // is null.
    void Awake() override { TakeCamera(); }
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
