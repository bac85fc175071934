#pragma once
// A player's shot: flies straight along its forward at `Speed` and hurts the enemy on touching one
// of its hurt colliders. It hits once, and one that hits nothing goes back to its pool after its
// lifetime or when it leaves the arena, so the pool never grows without bound.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace QuorvaneFighter::Scripts::Gameplay::Projectiles {

class BaseProjectile : public platform::Component {
  public:
    static constexpr float kLifetime = 4.0f;      // seconds
    static constexpr float kArenaRadius = 60.0f;  // world units from the arena's centre

    BaseProjectile() = default;
    BaseProjectile(const BaseProjectile& other)
        : platform::Component(other), HitEffect(other.HitEffect), Speed(other.Speed) {}
    QF_COMPONENT_CLONE(BaseProjectile)

    platform::GameObject* HitEffect = nullptr;  // pool template
    float Speed = 20.0f;

    BaseProjectile* SetDamage(int damage) {
        _damage = damage;
        return this;
    }
    int Damage() const { return _damage; }

    // Returns every shot still flying to its pool (the battle has its result).
    static void RetireAll();
    static std::size_t InFlight() { return flying_.size(); }

    void Update() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Retire();

    platform::physics::Rigidbody* _rigid = nullptr;
    int _damage = 0;
    float age_ = 0.0f;
    bool hit_ = false;

    static inline std::vector<BaseProjectile*> flying_;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Projectiles
