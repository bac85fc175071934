/*
 * Carries the player's shots from launch to the enemy. While enabled, a shot sits in a shared list
 * and renews its velocity each update, until it touches a hurt collider, grows too old or leaves
 * the arena. Each of these ends in Retire, which works for pooled and unpooled shots alike.
 */
#include "combat/weapons/BaseProjectile.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/CombatConstants.h"
#include "combat/PlayerHelper.h"
#include "combat/enemy/EnemyController.h"
#include "framework/collections/SimplePool.h"
#include "framework/extensions/CommonExtensions.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace QuorvaneFighter::Scripts::Gameplay::Projectiles {

namespace {
bool IsHurtTag(const std::string& tag) {
    return tag == Definition::HurtTags::Level1 || tag == Definition::HurtTags::Level2 ||
           tag == Definition::HurtTags::Level3;
}
}  // namespace

void BaseProjectile::Awake() {
    _rigid = GetComponent<platform::physics::Rigidbody>();
}

void BaseProjectile::OnEnable() {
    // Age and hit flag are reset on each enable, since a pooled shot comes back with the values of
    // its last flight.
    age_ = 0.0f;
    hit_ = false;
    flying_.push_back(this);
}

void BaseProjectile::OnDisable() {
    flying_.erase(std::remove(flying_.begin(), flying_.end(), this), flying_.end());
    // Clearing the velocity keeps a reused shot from starting out with its old motion.
    if (_rigid) _rigid->SetVelocity(glm::vec3(0.0f));
}

void BaseProjectile::RetireAll() {
    // Despawning deactivates, which takes the shot off the list.
    while (!flying_.empty()) flying_.back()->Retire();
}

void BaseProjectile::Retire() {
    if (!gameObject().ActiveSelf()) {
        // An already inactive shot gets no OnDisable, so it is unlisted by hand; otherwise
        // RetireAll would never finish.
        flying_.erase(std::remove(flying_.begin(), flying_.end(), this), flying_.end());
        return;
    }
    BaseFeatures::CommonExtensions::DeSpawn(&gameObject());
    if (gameObject().ActiveSelf()) {
        // Not from a pool: nothing to return to, so it ends here.
        gameObject().SetActive(false);
    }
}

void BaseProjectile::Update() {
    age_ += platform::Time::DeltaTime();
    // The distance is measured from the world origin, not from where the shot was fired.
    if (age_ > kLifetime || glm::length(transform().Position()) > kArenaRadius) {
        Retire();
        return;
    }
    if (_rigid) _rigid->SetVelocity(Speed * transform().Forward());
}

void BaseProjectile::OnTriggerEnter(platform::physics::Collider& other) {
    // One shot counts once: the flag turns away a second hurt collider touched in the same flight.
    if (hit_ || !gameObject().ActiveInHierarchy()) return;
    const std::string& tag = other.gameObject().Tag();
    if (!IsHurtTag(tag)) return;
    hit_ = true;
    // The position is read before Retire, because both the effect and the choice of side below
    // need the point of impact.
    const glm::vec3 at = transform().Position();
    if (HitEffect) BaseFeatures::SimplePool::Spawn(HitEffect, at, glm::quat(1, 0, 0, 0));
    Retire();
    if (EnemyController* enemy = EnemyController::Singleton()) {
        // An impact at positive x is reported as a left hit. On a Level2 collider, 20 damage at 90
        // percent takes 18 health.
        enemy->GetHit(_damage, Helpers::PlayerHelper::GetPercentHurtByTag(tag), at.x > 0.0f);
    }
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Projectiles
