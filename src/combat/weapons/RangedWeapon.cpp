/*
 * Runs a gun's muzzle effect and its shots. Each OnDamageable call spends one loaded round, spawns
 * a projectile from the pool at the muzzle, aims it at the player's target and tells the listener.
 * The call that spends the last round also reports the empty magazine and marks it unloaded.
 * Rounds come from GetCountCombo in the base class, so that must load the magazine before a call
 * can fire.
 */
#include "combat/weapons/RangedWeapon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/AnimationHashs.h"
#include "combat/PlayerController.h"
#include "combat/weapons/BaseProjectile.h"
#include "framework/collections/SimplePool.h"
#include "platform/core/Log.h"
#include "platform/shake/ShakeRig.h"
#include "profile/definitions/ShakePresets.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

using Definition::AnimationHashs::HashKeyHand;
using Definition::AnimationHashs::HashKeyPlayer;

void RangedWeapon::StartMuzzle() {
    if (FirePoint && IsPremuzzle) FirePoint->Play();
}

void RangedWeapon::StopMuzzle() {
    if (!FirePoint) return;
    // The flag decides which end of the firing phase shows the effect: a premuzzle plays from
    // StartMuzzle until here, any other effect starts here.
    if (IsPremuzzle) {
        FirePoint->Stop();
    } else {
        FirePoint->Play();
    }
}

void RangedWeapon::TurnOffMuzzle() {
    if (FirePoint) FirePoint->Stop();
}

int RangedWeapon::GetHashKeyHand() const {
    switch (Side()) {
        case HandSide::RIGHT:
            return HashKeyHand::FireRight;
        case HandSide::LEFT:
            return HashKeyHand::FireLeft;
        default:
            return -1;
    }
}

int RangedWeapon::GetHashKeyPlayer() const {
    return HashKeyPlayer::Fire;
}

void RangedWeapon::RemapReferences(const platform::CloneMap& map) {
    FirePoint = map.Map(FirePoint);
}

glm::quat RangedWeapon::ShotRotation(const glm::vec3& direction) {
    // No direction means no heading to derive, so the identity rotation stands in and the
    // normalise below never sees a zero vector.
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 0.0f, 1.0f);
    // A shot straight ahead runs along the hint itself, which leaves no roll to derive.
    if (glm::length(glm::cross(forward, up)) < 1e-4f) up = glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(forward, up);
}

glm::vec3 RangedWeapon::Muzzle() {
    if (FirePoint) return FirePoint->transform().Position();
    // Warns once per weapon, or a burst would repeat the message with each shot.
    if (!warnedNoFirePoint_) {
        warnedNoFirePoint_ = true;
        platform::Debug::LogWarning("Weapon '" + gameObject().Name() +
                                    "' has no \"FirePoint\"; its shots leave from the weapon");
    }
    return transform().Position();
}

void RangedWeapon::OnDamageable() {
    // An unloaded magazine (-1) passes both this test and the one for 0, so the call does nothing.
    if (_countCombo > 0) {
        --_countCombo;
        BeforeShot();
        if (auto* rig = platform::shake::ShakeRig::Current()) {
            rig->Play(Definition::ShakePresets::MiniVibrate());
        }
        const glm::vec3 origin = Muzzle();
        PlayerController* player = PlayerController::Singleton();
        // Aimed from the muzzle and not from the weapon's origin, so the path starts where the
        // shot appears. Without a player it flies along the weapon's forward.
        const glm::vec3 direction =
            player ? player->GetDirectionAttack(origin) : transform().Forward();
        if (Projectile) {
            if (auto* shot = BaseFeatures::SimplePool::Spawn<Projectiles::BaseProjectile>(
                    Projectile, origin, ShotRotation(direction))) {
                // Set on each spawn because a pooled shot may still hold the damage of its
                // previous use.
                shot->SetDamage(ShotDamage());
            }
        } else {
            platform::Debug::LogWarning("Weapon '" + gameObject().Name() + "' has no projectile");
        }
        if (WeaponListener) WeaponListener->EachShotCall(Side());
        PlayAudioAttack();
    }
    // Checked after the decrement, so the last shot reports the empty magazine in the same call. A
    // magazine loaded with a combo of 0 gets here without firing.
    if (_countCombo == 0) {
        // Set before the callback, so the report comes once per magazine and a listener that calls
        // GetCountCombo gets a full one.
        _countCombo = -1;
        if (WeaponListener) WeaponListener->OutOfBullet(Side());
        if (TurnsOffWhenEmpty()) TurnOffMuzzle();
    }
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
