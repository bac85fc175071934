#pragma once
// The enemy's brain: health and damage scaled to the stage, an attack decision every interval
// (left or right strike, or the charged skill), dodges when the player winds up, the vulnerable
// window in which the guard stuns it, hits and death. Its animations call back at strike
// frames, the vulnerable moment and the end of each action.
#include <string_view>

#include <glm/vec3.hpp>

#include "combat/CombatEnums.h"
#include "combat/IEnemyControl.h"
#include "combat/IHealthBar.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace QuorvaneFighter::Scripts::Gameplay {

namespace Enemy {
class EnemyDamageCtrl;
}

class EnemyController : public platform::Component, public Interfaces::IEnemyControl {
  public:
    using StateEnemy = Definition::Enums::StateEnemy;

    EnemyController() = default;
    ~EnemyController() override;

    static EnemyController* Singleton() { return singleton_; }

    Interfaces::IHealthBar* EnemyHealthBar = nullptr;
    platform::GameObject* BulletTemplate = nullptr;

    void GetHit(int damage, int percentHurt, bool isLeft);
    void DeployDodge();
    void OnStunned();
    void StopAll() override;
    void ResetControlAI() override;

    // Animation events.
    void MakeDamage(float multiplier);
    void MakeShot(float multiplier);
    void WeakestMoment();
    void RollbackNone();
    bool ReceiveMessage(std::string_view method, float argument) override;

    void SetTrigger(int animationID);
    void DecreaseHealth(int damage);
    void UpdatePerFrame();
    void CountCooldown();
    void DeployAttack();

    StateEnemy State() const { return _state; }
    int StrikeDamage() const { return _damage; }
    float AttackSpeed() const { return _attackSpeed; }
    float CooldownAttack() const { return _cooldownAttack; }
    float CooldownDodge() const { return _cooldownDodge; }
    bool IsWeakest() const { return _isWeakest; }
    platform::anim::Animator* StateMachine() const { return _animator; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void StopAura();
    int Scaled(float multiplier) const;

    platform::anim::Animator* _animator = nullptr;
    StateEnemy _state = StateEnemy::NONE;
    platform::render::ParticleSystem* _kiAuraFx = nullptr;
    platform::Transform* _kiTransform = nullptr;
    glm::vec3 _kiLocalPos{0.0f};
    platform::Transform* _rootAnimation = nullptr;
    int _damage = 0;
    float _attackSpeed = 1.0f;
    Enemy::EnemyDamageCtrl* _damageCtrl = nullptr;
    float _cooldownAttack = 0.0f;
    float _cooldownDodge = 0.0f;
    bool _isWeakest = false;
    platform::Subscription perFrame_{};

    static inline EnemyController* singleton_ = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
