/*
 * Joins the weapon interface to the shared strike for a sword. The camera is sought on waking,
 * OnDamageable then runs the strike with this weapon's damage and sound, and the muzzle calls stay
 * empty.
 */
#pragma once
// A sword: a melee strike with the sword animations.
#include "combat/weapons/MeleeStrike.h"
#include "combat/weapons/WeaponController.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class SwordController final : public WeaponController, public MeleeStrike {
  public:
    SwordController() = default;
    SwordController(const SwordController&) = default;
    QF_COMPONENT_CLONE(SwordController)

    void StartMuzzle() override {}
    void StopMuzzle() override {}
    void TurnOffMuzzle() override {}
    int GetHashKeyHand() const override;
    int GetHashKeyPlayer() const override;
    // The base class passes itself because the strike half knows nothing of the weapon's damage or
    // sound.
    void OnDamageable() override { Strike(*this); }
    void RemapReferences(const platform::CloneMap& map) override { RemapStrike(map); }

  protected:
    void Awake() override { TakeCamera(); }
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
