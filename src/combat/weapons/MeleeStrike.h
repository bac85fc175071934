#pragma once
// The strike of the melee family: a small box swept from the camera towards the aim point
// against the enemy's hurt colliders, the best hurt level of everything it touched counting.
#include <array>

#include "platform/core/GameObject.h"
#include "platform/physics/RaycastHit.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class WeaponController;

class MeleeStrike {
  public:
    static constexpr int kMaxHits = 10;
    static constexpr float kHalfExtent = 0.1f;
    static constexpr float kReach = 10.0f;

    platform::Transform* ImpactPoint = nullptr;
    platform::GameObject* HitEffect = nullptr;  // pool template

    // How many colliders the last strike touched, and the percentage it counted.
    int LastHitCount() const { return lastHits_; }
    int LastPercent() const { return lastPercent_; }

  protected:
    void TakeCamera();
    void Strike(WeaponController& weapon);
    void RemapStrike(const platform::CloneMap& map);

    platform::Transform* _cameraTransform = nullptr;
    std::array<platform::physics::RaycastHit, kMaxHits> _results{};

  private:
    int lastHits_ = 0;
    int lastPercent_ = 0;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
