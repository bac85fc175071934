/*
 * Loads the magazine on demand and plays the attack sound under the weapon's own key.
 */
#include "combat/weapons/WeaponController.h"

#include "combat/CombatAudio.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

int WeaponController::GetCountCombo() {
    // A count of 0 is a loaded but empty magazine and is returned as it is; only a negative count
    // loads.
    if (_countCombo >= 0) return _countCombo;
    _countCombo = combo_;
    return combo_;
}

void WeaponController::PlayAudioAttack() const {
    CombatAudio::Play(AudioAttackKey, 1.0f);
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
