#pragma once
// A gun: each shot spends one round of the magazine and sends a pooled projectile from the muzzle
// towards the aim point. The last round reports the empty magazine to the hand.
#include "combat/weapons/WeaponController.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class RangedWeapon : public WeaponController {
  public:
    RangedWeapon() = default;
    RangedWeapon(const RangedWeapon&) = default;
    QF_COMPONENT_CLONE(RangedWeapon)

    platform::render::ParticleSystem* FirePoint = nullptr;
    platform::GameObject* Projectile = nullptr;  // pool template with a BaseProjectile
    bool IsPremuzzle = false;

    void StartMuzzle() override;
    void StopMuzzle() override;
    void TurnOffMuzzle() override;
    int GetHashKeyHand() const override;
    int GetHashKeyPlayer() const override;
    void OnDamageable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The rotation a shot leaves with: looking along `direction`, with world forward as the up
    // hint unless the two are (nearly) parallel, where world up serves instead.
    static glm::quat ShotRotation(const glm::vec3& direction);

  protected:
    virtual int ShotDamage() const { return Damage(); }
    virtual void BeforeShot() {}
    virtual bool TurnsOffWhenEmpty() const { return true; }

  private:
    glm::vec3 Muzzle();
    bool warnedNoFirePoint_ = false;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
