/*
 * Flies the enemy's bullets and lands them. Enabling a bullet lists it and starts its tween; the
 * tween's end calls DealDamage, which retires the bullet and then hits the player. RetireAll
 * empties the shared list without dealing damage.
 */
#include "combat/enemy/BulletEnemy.h"

#include <algorithm>

#include "combat/PlayerController.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/basic/SimpleMove.h"
#include "framework/tweens/basic/SimpleMoveBezier.h"

namespace QuorvaneFighter::Scripts::Gameplay::Enemy {

using BaseFeatures::AnimationExtensions;

void BulletEnemy::OnEnable() {
    flying_.push_back(this);
    StartFlight();
}

void BulletEnemy::OnDisable() {
    flying_.erase(std::remove(flying_.begin(), flying_.end(), this), flying_.end());
}

void BulletEnemy::DealDamage() {
    // Off the list before the hit: a killing hit retires what is still flying.
    Retire();
    if (PlayerController* player = PlayerController::Singleton()) player->GetHit(_damage);
}

void BulletEnemy::RetireAll() {
    while (!flying_.empty()) flying_.back()->Retire();
}

void BulletEnemy::Retire() {
    // The tween is stopped first, so that a bullet retired early does not still arrive and hit.
    AnimationExtensions::DOKill(*this);
    if (!gameObject().ActiveSelf()) {
        // An inactive bullet gets no further OnDisable, so it is unlisted here; if it stayed,
        // RetireAll would loop on it forever.
        flying_.erase(std::remove(flying_.begin(), flying_.end(), this), flying_.end());
        return;
    }
    BaseFeatures::CommonExtensions::DeSpawn(&gameObject());
    // A bullet still active after DeSpawn is switched off here, and its OnDisable takes it off the
    // list.
    if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

std::function<void()> BulletEnemy::Arrival(BulletEnemy* bullet) {
    // A bullet destroyed in flight (a scene reload) must not be called back.
    platform::ObjectRef<BulletEnemy> self(bullet);
    return [self] {
        if (self) self.Get()->DealDamage();
    };
}

void LightBulletEnemy::StartFlight() {
    AnimationExtensions::DOMove(*this, transform().Position(), kTarget)
        ->SetDuration(Duration)
        .SetCurve(BaseFeatures::PresetCurves::InClimb())
        .OnComplete(Arrival(this))
        .Play();
}

void HeavyBulletEnemy::StartFlight() {
    const glm::vec3 from = transform().Position();
    // The middle point shapes the lob: for a start at (0, 1, -8) it lies at (0, 2, -10), before
    // the curve turns to kTarget.
    AnimationExtensions::DOMoveBezier(*this, {from, from + kArc, kTarget})
        ->SetDuration(Duration)
        .SetCurve(BaseFeatures::PresetCurves::InClimb())
        .OnComplete(Arrival(this))
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Enemy
