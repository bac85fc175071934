/*
 * Declares the player behind three interfaces, so that the controls, the hand animations and the
 * weapons each see just the calls they need. Both sides' presses run through shared private
 * methods that take a HandSide. The scene's objects are held as plain pointers, and the code tests
 * them for null before use, so a missing bar, image or HUD costs that feature and not the fight.
 * Timed work is kept in handles, which lets a new press, a hit or a death stop it.
 */
#pragma once
// The player: two hands in front of the camera. Turns presses on the battle controls into aiming,
// attacks, dodges and the guard; takes the hand animations' events; takes the enemy's damage;
// reports to the HUD. Death is final until a revive.
#include <map>
#include <string_view>

#include <glm/vec3.hpp>

#include "combat/CombatEnums.h"
#include "combat/IEventPlayer.h"
#include "combat/IGameplayUI.h"
#include "combat/IHealthBar.h"
#include "combat/IPlayerInput.h"
#include "combat/IWeaponCallback.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "profile/TutorialData.h"

// Declared outside the namespace because the effect is a global type, hence the leading :: on the
// GlitchFX member.
class FastGlitch;

namespace QuorvaneFighter::Scripts::Gameplay {

class HandController;
namespace Weapons {
class WeaponController;
}

class PlayerController : public platform::Component,
                         public Interfaces::IEventPlayer,
                         public Interfaces::IWeaponCallback,
                         public Interfaces::IPlayerInput {
  public:
    using StatePlayer = Definition::Enums::StatePlayer;
    using HandSide = Definition::Enums::HandSide;
    using TutorialCheckpoint = Tutorial::TutorialData::TutorialCheckpoint;

    // Seconds between the RollbackNone event and the return to NONE.
    static constexpr float kRollbackDelay = 0.5f;
    static constexpr float kGlitchTime = 1.0f;
    static constexpr float kCenterViewTime = 2.0f;

    PlayerController() = default;
    ~PlayerController() override;

    // Null until a player has woken and again once it is destroyed, so callers test it.
    static PlayerController* Singleton() { return singleton_; }

    // Must be set before Awake, which fetches the hand animator and registers the player as event
    // listener at that point.
    HandController* HandBehaviour = nullptr;
    Interfaces::IHealthBar* PlayerHealthBar = nullptr;
    // The image is both the cooldown display and the press target, and its address is the key in
    // cooldowns_.
    platform::ui::Image* IcCooldownAttackLeft = nullptr;
    platform::ui::Image* IcCooldownAttackRight = nullptr;
    platform::ui::Image* IcCooldownDodgeLeft = nullptr;
    platform::ui::Image* IcCooldownDodgeRight = nullptr;
    platform::ui::Image* IcCooldownDefense = nullptr;
    ::FastGlitch* GlitchFX = nullptr;
    Interfaces::IGameplayUI* UIListener = nullptr;

    // Input entry points.
    void OnHoldHandLeft() override { OnHoldHand(HandSide::LEFT); }
    void OnHoldHandRight() override { OnHoldHand(HandSide::RIGHT); }
    void OnReleaseHandLeft() override { OnReleaseHand(HandSide::LEFT); }
    void OnReleaseHandRight() override { OnReleaseHand(HandSide::RIGHT); }
    void OnDefense() override;
    void OnDodgeLeft() override { OnDodge(HandSide::LEFT); }
    void OnDodgeRight() override { OnDodge(HandSide::RIGHT); }

    void Intro();
    // Takes the damage as a positive amount that is subtracted from the bar's value.
    void GetHit(int damage);
    void Revive() override;
    // The second half of a death, for the end of its animation; it does nothing unless GetHit has
    // already set DEAD.
    void OnDead();
    glm::vec3 GetDirectionAttack(const glm::vec3& originPosition) const;
    void SetUIListener(Interfaces::IGameplayUI* listener) override { UIListener = listener; }

    void HoldingHand() override;
    void AttackCompleted() override;
    void MakeDamage() override;
    void RollbackNone() override;
    void OnDodged() override;
    void OutOfBullet(HandSide handSide) override;
    void EachShotCall(HandSide handSide) override;
    bool ReceiveMessage(std::string_view method, float argument) override;

    StatePlayer State() const { return _state; }
    HandSide CurrentHand() const { return _currentHand; }
    // Zero until Intro has looked up the shield.
    float CooldownDefend() const { return _cooldownDefend; }
    const glm::vec3& CurrentAngle() const { return _currentAngle; }
    bool IsRapidFiring() const { return rapidFiring_; }
    // The health the bar had in the scene, before worn items add theirs.
    float BaseMaxHealth() const { return baseMaxHealth_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnHoldHand(HandSide side);
    void OnReleaseHand(HandSide side);
    void OnDodge(HandSide side);
    void Aim();
    void ResumeTutorial(TutorialCheckpoint checkpoint);
    void Unfreeze();
    void SetTriggers(int handHash, int bodyHash);
    void ReturnToCenterView();
    void StartCooldown(platform::ui::Image* image, float duration);
    platform::Routine CooldownRoutine(platform::ui::Image* image, float duration);
    platform::Routine RapidFire(Weapons::WeaponController* weapon);
    void StopRapidFire();
    void SetMaxHealthFromItems();
    platform::ui::Image* AttackImage(HandSide side) const;
    Weapons::WeaponController* Weapon(HandSide side) const;

    platform::Transform* _myTransform = nullptr;
    platform::Transform* _targetAttack = nullptr;
    platform::anim::Animator* _myAnimator = nullptr;
    platform::anim::Animator* _handAnimator = nullptr;
    StatePlayer _state = StatePlayer::NONE;
    // The hand whose strike is pending. It can outlast HOLDING_ATTACK, since a single-strike
    // weapon needs it until MakeDamage.
    HandSide _currentHand = HandSide::NONE;
    float _cooldownDefend = 0.0f;
    glm::vec3 _currentAngle{0.0f};
    platform::RoutineHandle handleRapidFire{};

    // Doubles as the stop signal: RapidFire looks at it after each shot, so clearing it ends the
    // burst even from inside that shot.
    bool rapidFiring_ = false;
    // True while the wind-up is held at speed 0; Unfreeze does nothing without it.
    bool frozen_ = false;
    bool introduced_ = false;
    // Set by the first OnDead of a death and cleared by Revive, so the next death is handled
    // again.
    bool deathHandled_ = false;
    // Negative until the bar has been read once.
    float baseMaxHealth_ = -1.0f;
    // Empty until Intro subscribes Aim; OnDestroy hands it back to the match.
    platform::Subscription aiming_{};
    // One running cooldown per control image: a new one replaces it.
    std::map<const platform::ui::Image*, platform::RoutineHandle> cooldowns_;

    static inline PlayerController* singleton_ = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
