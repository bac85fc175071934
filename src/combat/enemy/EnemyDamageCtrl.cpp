/*
 * Delivers a strike whose damage is already scaled: melee calls the player directly, while a shot
 * hands the number to a spawned bullet that applies it on arrival.
 */
#include "combat/enemy/EnemyDamageCtrl.h"

#include "combat/PlayerController.h"
#include "combat/enemy/BulletEnemy.h"
#include "framework/collections/SimplePool.h"
#include "platform/core/Log.h"

namespace QuorvaneFighter::Scripts::Gameplay::Enemy {

void EnemyDamageCtrl::DealDamageMelee(int damage) {
    if (PlayerController* player = PlayerController::Singleton()) player->GetHit(damage);
}

void EnemyDamageCtrl::DealDamageRange(platform::GameObject* bulletTemplate, int damage) {
    if (!bulletTemplate) {
        platform::Debug::LogWarning("Enemy '" + gameObject().Name() +
                                    "' shoots without a bullet template");
        return;
    }
    // Without a fire point the shot leaves from this component's own position.
    const glm::vec3 from = FirePoint ? FirePoint->Position() : transform().Position();
    if (auto* bullet = BaseFeatures::SimplePool::Spawn<BulletEnemy>(bulletTemplate, from)) {
        // Setting the damage after the spawn is in time, because the bullet reads it only when it
        // lands.
        bullet->SetDamage(damage);
    }
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Enemy
