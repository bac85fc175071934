#pragma once
// A gun that fires its magazine as a held burst; the shots of a burst share the weapon's damage.
#include "combat/weapons/RangedWeapon.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class MachineGun final : public RangedWeapon {
  public:
    MachineGun() = default;
    MachineGun(const MachineGun&) = default;
    QF_COMPONENT_CLONE(MachineGun)

    void StartMuzzle() override {}
    void StopMuzzle() override {}
    void PlayMuzzleOnce();

  protected:
    // At least 1, so a weak gun with a long magazine still hurts.
    int ShotDamage() const override;
    void BeforeShot() override { PlayMuzzleOnce(); }
    bool TurnsOffWhenEmpty() const override { return false; }
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
