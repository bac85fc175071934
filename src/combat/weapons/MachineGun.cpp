/*
 * Derives what one shot of a burst hurts from the weapon's damage and combo, and plays the muzzle
 * effect if there is one.
 */
#include "combat/weapons/MachineGun.h"

#include <algorithm>

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

void MachineGun::PlayMuzzleOnce() {
    if (FirePoint) FirePoint->Play();
}

int MachineGun::ShotDamage() const {
    // Integer division: damage 30 over a combo of 12 gives 2 a shot, and 5 over 12 gives 0, raised
    // to 1. A combo of 0 skips the division.
    return std::max(1, Combo() > 0 ? Damage() / Combo() : Damage());
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
