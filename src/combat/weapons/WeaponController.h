#pragma once
// The base of every weapon a hand holds. The hand controller sets the five numbers from the
// equipped item; the families decide the animation an attack plays and what its strike does.
#include "combat/CombatEnums.h"
#include "combat/IWeaponCallback.h"
#include "platform/core/Component.h"
#include "profile/definitions/AudioId.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

class WeaponController : public platform::Component {
  public:
    using HandSide = Definition::Enums::HandSide;

    Interfaces::IWeaponCallback* WeaponListener = nullptr;
    Audios::AudioId::MainCharacter AudioAttackKey = Audios::AudioId::MainCharacter::none;

    HandSide Side() const { return side_; }
    void SetSide(HandSide value) { side_ = value; }
    float FireRate() const { return fireRate_; }
    void SetFireRate(float value) { fireRate_ = value; }
    int Combo() const { return combo_; }
    void SetCombo(int value) { combo_ = value; }
    int Damage() const { return damage_; }
    void SetDamage(int value) { damage_ = value; }
    float Cooldown() const { return cooldown_; }
    void SetCooldown(float value) { cooldown_ = value; }

    virtual void StartMuzzle() = 0;
    virtual void StopMuzzle() = 0;
    virtual void TurnOffMuzzle() = 0;
    // -1 when the weapon is in no hand.
    virtual int GetHashKeyHand() const = 0;
    virtual int GetHashKeyPlayer() const = 0;
    virtual void OnDamageable() = 0;

    // Loads a full magazine only when none is loaded, so a burst cut short keeps its shots.
    int GetCountCombo();
    // Shots left without loading; -1 when unloaded.
    int CountCombo() const { return _countCombo; }
    void PlayAudioAttack() const;

  protected:
    int _countCombo = -1;

  private:
    HandSide side_ = HandSide::NONE;
    float fireRate_ = 0.0f;
    int combo_ = 0;
    int damage_ = 0;
    float cooldown_ = 0.0f;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
