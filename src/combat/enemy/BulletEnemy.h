#pragma once
// An enemy bullet: it flies to the player's place over `Duration` and always arrives; what the
// player is doing then (dodging, guarding) decides what it does.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace QuorvaneFighter::Scripts::Gameplay::Enemy {

class BulletEnemy : public platform::Component {
  public:
    // Where the player's camera stands in the arena.
    static constexpr glm::vec3 kTarget{0.0f, 2.0f, 0.0f};

    BulletEnemy() = default;
    BulletEnemy(const BulletEnemy& other) : platform::Component(other), Duration(other.Duration) {}

    float Duration = 0.8f;

    void SetDamage(int damage) { _damage = damage; }
    int Damage() const { return _damage; }
    void DealDamage();

    // Takes every bullet still in the air back (the battle has its result).
    static void RetireAll();
    static std::size_t InFlight() { return flying_.size(); }

  protected:
    virtual void StartFlight() = 0;
    static std::function<void()> Arrival(BulletEnemy* bullet);
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Retire();

    int _damage = 0;
    static inline std::vector<BulletEnemy*> flying_;
};

// Straight at the player.
class LightBulletEnemy final : public BulletEnemy {
  public:
    LightBulletEnemy() = default;
    LightBulletEnemy(const LightBulletEnemy&) = default;
    QF_COMPONENT_CLONE(LightBulletEnemy)

  protected:
    void StartFlight() override;
};

// Lobbed: up and towards the enemy's side first, then down onto the player.
class HeavyBulletEnemy final : public BulletEnemy {
  public:
    static constexpr glm::vec3 kArc{0.0f, 1.0f, -2.0f};

    HeavyBulletEnemy() = default;
    HeavyBulletEnemy(const HeavyBulletEnemy&) = default;
    QF_COMPONENT_CLONE(HeavyBulletEnemy)

  protected:
    void StartFlight() override;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Enemy
