/*
 * Resolves one melee blow from start to end. It aims from the camera along the player's attack
 * direction, sweeps a box over the enemy layer, reduces the touched colliders to one hurt
 * percentage and hurts the enemy once with it. The attack sound plays on each way out, hit or
 * miss. The camera is cached between strikes and dropped when the weapon is cloned.
 */
#include "combat/weapons/MeleeStrike.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/CombatConstants.h"
#include "combat/PlayerController.h"
#include "combat/PlayerHelper.h"
#include "combat/enemy/EnemyController.h"
#include "combat/weapons/WeaponController.h"
#include "framework/collections/SimplePool.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

void MeleeStrike::TakeCamera() {
    if (platform::render::Camera* camera = platform::render::Camera::Main()) {
        _cameraTransform = &camera->transform();
    }
}

void MeleeStrike::RemapStrike(const platform::CloneMap& map) {
    ImpactPoint = map.Map(ImpactPoint);
    _cameraTransform = nullptr;  // a copy finds the camera of its own scene
}

void MeleeStrike::Strike(WeaponController& weapon) {
    // Cleared before the early exits, so a strike that misses or can't aim reports zero instead of
    // the previous result.
    lastHits_ = 0;
    lastPercent_ = 0;
    if (!_cameraTransform) TakeCamera();
    PlayerController* player = PlayerController::Singleton();
    if (!_cameraTransform || !player) {
        weapon.PlayAudioAttack();
        return;
    }
    const glm::vec3 origin = _cameraTransform->Position();
    const glm::vec3 toAim = player->GetDirectionAttack(origin);
    // Normalising a vector of almost no length would divide by about zero and give a useless
    // direction, so this counts as a miss.
    if (glm::length(toAim) < 1e-6f) {
        weapon.PlayAudioAttack();
        return;
    }
    const glm::vec3 direction = glm::normalize(toAim);
    const int hits = platform::physics::Physics::BoxCast(origin, glm::vec3(kHalfExtent), direction,
                                                         _results, glm::quat(1, 0, 0, 0), kReach,
                                                         Definition::Layers::Enemy());
    lastHits_ = hits;
    if (hits == 0) {
        weapon.PlayAudioAttack();
        return;
    }
    // The highest percentage wins and they are never summed: colliders worth 50 and 100 count as
    // 100, in whichever order they come.
    int percent = 0;
    for (int i = 0; i < hits; ++i) {
        // A result without an object is looked up with an empty tag, so the null is never
        // followed.
        const platform::GameObject* hit = _results[static_cast<std::size_t>(i)].gameObject();
        percent = std::max(percent, Helpers::PlayerHelper::GetPercentHurtByTag(
                                        hit ? std::string_view(hit->Tag()) : std::string_view()));
    }
    lastPercent_ = percent;
    // Aiming right of centre (yaw below 180) strikes the enemy's left.
    const bool isLeft = player->transform().EulerAngles().y < 180.0f;
    // One call per strike however many colliders were touched; the weapon's damage goes in
    // unscaled, with the percentage beside it.
    if (EnemyController* enemy = EnemyController::Singleton()) {
        enemy->GetHit(weapon.Damage(), percent, isLeft);
    }
    if (HitEffect && ImpactPoint) {
        BaseFeatures::SimplePool::Spawn(HitEffect, ImpactPoint->Position(),
                                        platform::QuaternionFromEuler({0.0f, 180.0f, 0.0f}));
    }
    weapon.PlayAudioAttack();
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
