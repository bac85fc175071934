#pragma once
// Carries the enemy's strikes to the player: melee at once, shots as pooled bullets that leave
// from `FirePoint`.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Scripts::Gameplay::Enemy {

class EnemyDamageCtrl : public platform::Component {
  public:
    platform::Transform* FirePoint = nullptr;

    void DealDamageMelee(int damage);
    void DealDamageRange(platform::GameObject* bulletTemplate, int damage);
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Enemy
