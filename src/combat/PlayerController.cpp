/*
 * Runs the player as a state machine in _state, moved by presses, animation events and enemy hits.
 * A press enters HOLDING_ATTACK and starts the wind-up; HoldingHand freezes it and, for a burst
 * weapon, starts RapidFire; the release lets it play on to MakeDamage and AttackCompleted.
 * _currentHand carries the pressed hand from the press to the strike, and NONE means that no
 * strike is pending. Awake must come first because it fills _myTransform, and Intro before the
 * fighting because it loads the weapons and subscribes Aim.
 */
#include "combat/PlayerController.h"

#include "combat/AnimationHashs.h"
#include "combat/CombatAudio.h"
#include "combat/CombatConstants.h"
#include "combat/DebugAnimationFlag.h"
#include "combat/FastGlitch.h"
#include "combat/GameplayController.h"
#include "combat/HandController.h"
#include "combat/enemy/EnemyController.h"
#include "combat/weapons/WeaponController.h"
#include "framework/extensions/AndroidVibration.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/shake/ShakeRig.h"
#include "profile/DataManager.h"
#include "profile/definitions/ShakePresets.h"

namespace QuorvaneFighter::Scripts::Gameplay {

using BaseFeatures::AnimationExtensions;
using Definition::PlayerConst;
using Definition::AnimationHashs::HashKeyHand;
using Definition::AnimationHashs::HashKeyPlayer;
using MainCharacter = Audios::AudioId::MainCharacter;
using Weapons::WeaponController;

namespace {
// Without a current rig the preset is dropped and the caller carries on.
void Shake(std::shared_ptr<platform::shake::ShakeInstance> preset) {
    if (auto* rig = platform::shake::ShakeRig::Current()) rig->Play(std::move(preset));
}
}  // namespace

PlayerController::~PlayerController() {
    // Another player may have woken and taken the slot since, so it is cleared only while it still
    // points here.
    if (singleton_ == this) singleton_ = nullptr;
}

void PlayerController::Awake() {
    singleton_ = this;
    _myTransform = &transform();
    _targetAttack = BaseFeatures::TransformExtensions::FindDeepChilds(
        _myTransform, std::vector<std::string>{"ContainCamera", "TargetAttack"});
    _myAnimator = GetComponent<platform::anim::Animator>();
    if (HandBehaviour) {
        _handAnimator = HandBehaviour->GetComponent<platform::anim::Animator>();
        HandBehaviour->SetListener(this);
    }
}

void PlayerController::Start() {
    // The hands stay hidden on the home screen, unless the fight already began this frame.
    if (HandBehaviour && !introduced_) HandBehaviour->gameObject().SetActive(false);
}

void PlayerController::OnDestroy() {
    if (GameplayController* match = GameplayController::Singleton()) {
        // The subscribed callback captures this, so it has to go before the player does; the same
        // holds for the scheduled return to NONE.
        match->EventUpdate.Unsubscribe(aiming_);
    }
    AnimationExtensions::CancelSchedule(*this);
    if (GlitchFX) AnimationExtensions::CancelSchedule(*GlitchFX);
}

void PlayerController::Intro() {
    // Set before anything else so that a Start running later in the same frame leaves the hands
    // visible.
    introduced_ = true;
    if (HandBehaviour) HandBehaviour->gameObject().SetActive(true);
    if (_handAnimator) _handAnimator->SetTrigger(HashKeyHand::Intro);
    if (_myAnimator) _myAnimator->SetEnabled(true);
    GameplayController* match = GameplayController::Singleton();
    // The test on aiming_ keeps a second Intro from subscribing Aim twice, which would turn the
    // view at double speed.
    if (match && !aiming_) aiming_ = match->EventUpdate.Subscribe([this] { Aim(); });
    if (match && match->Screens) match->Screens->ShowGamePlay();
    if (HandBehaviour) HandBehaviour->LoadWeapons(this);

    DataManager* profile = DataManager::Singleton();
    const auto shield = profile ? profile->Shield() : Definition::Enums::ItemIdentifier::None;
    // Without a shield the guard uses the constant cooldown; a worn one supplies its own from the
    // item and its stored weapon data.
    if (shield == Definition::Enums::ItemIdentifier::None) {
        _cooldownDefend = PlayerConst::COOLDOWN_DEFENSE;
    } else {
        _cooldownDefend = profile->Item(shield).Cooldown(profile->Weapon(shield));
    }
    SetMaxHealthFromItems();
}

void PlayerController::SetMaxHealthFromItems() {
    if (!PlayerHealthBar) return;
    // The bar's own maximum is read once, and the negative start value marks it as not read yet.
    // With a base of 100 and items worth 20 the maximum becomes 120, and a second call starts from
    // 100 again instead of reaching 140.
    if (baseMaxHealth_ < 0.0f) baseMaxHealth_ = PlayerHealthBar->MaxValue();
    float health = baseMaxHealth_;
    // Worn armour, shoes and shield add their health for this battle.
    if (DataManager* profile = DataManager::Singleton()) {
        for (const auto id : {profile->Armor(), profile->Shoe(), profile->Shield()}) {
            if (id == Definition::Enums::ItemIdentifier::None) continue;
            health += static_cast<float>(profile->Item(id).Health(profile->Weapon(id)));
        }
    }
    PlayerHealthBar->SetMaxValue(health);
    PlayerHealthBar->SetValue(health);
    PlayerHealthBar->SetSubValue(health);
}

// Runs on the match's update event and turns the view while a press is held. The angle builds up
// in _currentAngle, which OnHoldHand seeds from the transform, and a second finger on the screen
// suspends the turning.
void PlayerController::Aim() {
    if (_state != StatePlayer::HOLDING_ATTACK || platform::input::Input::TouchCount() > 1) return;
    _currentAngle.x -= platform::input::Input::GetAxis("Mouse Y");
    _currentAngle.y += platform::input::Input::GetAxis("Mouse X");
    _myTransform->SetEulerAngles(_currentAngle);
}

void PlayerController::ResumeTutorial(TutorialCheckpoint checkpoint) {
    // A time scale of zero is how an open guide shows here; in normal play the press leaves both
    // time and the hints alone.
    if (platform::Time::TimeScale() != 0.0f) return;
    platform::Time::SetTimeScale(1.0f);
    GameplayController* match = GameplayController::Singleton();
    if (match && match->Guideline) match->Guideline->Deactivate(checkpoint);
}

void PlayerController::Unfreeze() {
    if (!frozen_) return;
    frozen_ = false;
    if (_myAnimator) _myAnimator->SetSpeed(1.0f);
    if (_handAnimator) _handAnimator->SetSpeed(1.0f);
}

// A hash of -1 means no trigger for that animator, as when a survived hit moves the hands but not
// the body.
void PlayerController::SetTriggers(int handHash, int bodyHash) {
    if (_handAnimator && handHash != -1) _handAnimator->SetTrigger(handHash);
    if (_myAnimator && bodyHash != -1) _myAnimator->SetTrigger(bodyHash);
}

WeaponController* PlayerController::Weapon(HandSide side) const {
    return HandBehaviour ? HandBehaviour->GetWeapon(side) : nullptr;
}

platform::ui::Image* PlayerController::AttackImage(HandSide side) const {
    return side == HandSide::LEFT ? IcCooldownAttackLeft : IcCooldownAttackRight;
}

void PlayerController::OnHoldHand(HandSide side) {
    if (_state == StatePlayer::DEAD) return;
    ResumeTutorial(TutorialCheckpoint::ATTACK);
    // A view still turning back to the centre would pull against the aim, so that tween is stopped
    // before the starting angle is read.
    AnimationExtensions::DOKill(*_myTransform);
    _state = StatePlayer::HOLDING_ATTACK;
    _currentHand = side;
    _currentAngle = _myTransform->EulerAngles();
    WeaponController* weapon = Weapon(side);
    if (!weapon) return;
    SetTriggers(weapon->GetHashKeyHand(), weapon->GetHashKeyPlayer());
    weapon->StartMuzzle();
    const int count = weapon->GetCountCombo();
    if (weapon->Combo() > 1 && UIListener) UIListener->SetBulletAmount(count);
}

void PlayerController::HoldingHand() {
    WeaponController* weapon = Weapon(_currentHand);
    // Still held at this point of the animation: both animators stop at speed 0 until Unfreeze. If
    // the button was let go earlier, the animation runs through without a pause.
    if (_state == StatePlayer::HOLDING_ATTACK) {
        frozen_ = true;
        if (_myAnimator) _myAnimator->SetSpeed(0.0f);
        if (_handAnimator) _handAnimator->SetSpeed(0.0f);
        if (weapon && weapon->Combo() > 1) {
            StopRapidFire();
            // Has to follow StopRapidFire, which clears the flag, and precede the coroutine, which
            // ends after a shot if it finds the flag down.
            rapidFiring_ = true;
            handleRapidFire = StartCoroutine(RapidFire(weapon));
        }
    } else if (_currentHand != HandSide::NONE && weapon && weapon->Combo() > 1 && UIListener) {
        UIListener->SetBulletAmount(weapon->GetCountCombo() - 1);
    }
    if (EnemyController* enemy = EnemyController::Singleton()) enemy->DeployDodge();
}

// Fires up to Combo shots with FireRate seconds between them and no wait after the last: three
// shots at 0.2 fall at 0, 0.2 and 0.4 seconds.
platform::Routine PlayerController::RapidFire(WeaponController* weapon) {
    const int shots = weapon->Combo();
    for (int i = 0; i < shots; ++i) {
        weapon->OnDamageable();
        // The empty magazine has already ended the burst (OutOfBullet).
        if (!rapidFiring_) co_return;
        if (i + 1 < shots) co_await platform::WaitForSeconds{weapon->FireRate()};
    }
    rapidFiring_ = false;
    handleRapidFire = {};
}

void PlayerController::StopRapidFire() {
    rapidFiring_ = false;
    if (handleRapidFire) StopCoroutine(handleRapidFire);
}

void PlayerController::OnReleaseHand(HandSide side) {
    if (_state == StatePlayer::DEAD) return;
    // Any release lets a frozen wind-up play on, also one a guard press interrupted.
    Unfreeze();
    _state = StatePlayer::ATTACKING;
    StopRapidFire();
    // The strike is already spent, for instance when OutOfBullet ended the burst and started the
    // cooldown itself, so a second cooldown is not started here.
    if (_currentHand == HandSide::NONE) return;
    WeaponController* released = Weapon(side);
    // A single-strike weapon cools down from the release, while _currentHand stays set so that the
    // coming MakeDamage event knows which weapon strikes.
    if (released && released->Combo() < 2) {
        StartCooldown(AttackImage(side), released->Cooldown());
    } else {
        // A burst weapon's cooldown waits for its empty magazine.
        _currentHand = HandSide::NONE;
    }
}

void PlayerController::MakeDamage() {
    if (_currentHand != HandSide::NONE) {
        if (WeaponController* weapon = Weapon(_currentHand)) {
            weapon->OnDamageable();
            weapon->StopMuzzle();
        }
        // Clearing the hand limits a press to one strike; a repeated event finds NONE and just
        // hides the bullet counter.
        _currentHand = HandSide::NONE;
    }
    if (UIListener) UIListener->DeactivateAmount();
}

void PlayerController::AttackCompleted() {
    if (_state == StatePlayer::DEAD) return;
    _state = StatePlayer::NONE;
    ReturnToCenterView();
}

void PlayerController::ReturnToCenterView() {
    glm::vec3 from = _myTransform->EulerAngles();
    // Euler angles above 180 are rewritten as negative ones so that the view takes the short way
    // back: 350 becomes -10 and turns 10 degrees, not 350.
    if (from.x > 180.0f) from.x -= 360.0f;
    if (from.y > 180.0f) from.y -= 360.0f;
    AnimationExtensions::DORotate(*_myTransform, from, glm::vec3(0.0f))
        ->SetDuration(kCenterViewTime)
        .Play();
}

void PlayerController::EachShotCall(HandSide handSide) {
    WeaponController* weapon = Weapon(handSide);
    if (weapon && weapon->Combo() > 1 && UIListener) {
        UIListener->SetBulletAmount(weapon->CountCombo());
    }
}

void PlayerController::OutOfBullet(HandSide handSide) {
    if (WeaponController* weapon = Weapon(handSide)) {
        StartCooldown(AttackImage(handSide), weapon->Cooldown());
    }
    // Read before StopRapidFire clears it. Outside a burst the hand is left set, and MakeDamage
    // resets it after its own strike.
    const bool wasFiring = rapidFiring_;
    StopRapidFire();
    if (wasFiring) _currentHand = HandSide::NONE;
}

void PlayerController::OnDefense() {
    if (_state == StatePlayer::DEAD) return;
    ResumeTutorial(TutorialCheckpoint::DEFEND);
    // A guard can interrupt a held wind-up, and with the animators still at speed 0 the guard
    // animation would not play.
    Unfreeze();
    StartCooldown(IcCooldownDefense, _cooldownDefend);
    SetTriggers(HashKeyHand::Defense, HashKeyPlayer::Defense);
    // The guard counts from the press itself, unlike a dodge, which waits for its animation event.
    _state = StatePlayer::DEFENSE;
    if (EnemyController* enemy = EnemyController::Singleton()) enemy->OnStunned();
}

// Starts the animation and the cooldown without touching _state. GetHit ignores damage only from
// the OnDodged event on, so a hit that arrives before it still lands.
void PlayerController::OnDodge(HandSide side) {
    if (_state == StatePlayer::DEAD) return;
    ResumeTutorial(TutorialCheckpoint::DODGE);
    Unfreeze();
    const bool left = side == HandSide::LEFT;
    StartCooldown(left ? IcCooldownDodgeLeft : IcCooldownDodgeRight, PlayerConst::COOLDOWN_DODGE);
    SetTriggers(left ? HashKeyHand::DodgeLeft : HashKeyHand::DodgeRight,
                left ? HashKeyPlayer::DodgeLeft : HashKeyPlayer::DodgeRight);
    CombatAudio::Play(MainCharacter::dodge, 1.0f);
}

void PlayerController::OnDodged() {
    if (_state == StatePlayer::DEAD) return;
    _state = StatePlayer::DODGE;
}

void PlayerController::RollbackNone() {
    if (_state == StatePlayer::DEAD) return;
    // Drops a return that is still waiting, so the delay counts from the latest event.
    AnimationExtensions::CancelSchedule(*this);
    AnimationExtensions::DOSchedule(
        *this,
        [this] {
            // The state is tested when the delay ends, not when it starts: a press made in that
            // half second keeps HOLDING_ATTACK, and a death stays final.
            if (_state != StatePlayer::HOLDING_ATTACK && _state != StatePlayer::DEAD) {
                _state = StatePlayer::NONE;
            }
        },
        kRollbackDelay);
}

void PlayerController::StartCooldown(platform::ui::Image* image, float duration) {
    if (!image) return;
    auto& running = cooldowns_[image];
    // Two routines on one image would both write its fill, and the older would re-enable the
    // control too early.
    if (running) StopCoroutine(running);
    running = StartCoroutine(CooldownRoutine(image, duration));
}

platform::Routine PlayerController::CooldownRoutine(platform::ui::Image* image, float duration) {
    // While this is off the image takes no presses, which is what blocks the control during its
    // cooldown.
    image->SetRaycastTarget(false);
    float remaining = duration;
    while (remaining > 0.0f) {
        remaining -= platform::Time::DeltaTime();
        co_await platform::NextFrame{};
        // The fill grows towards 1: with a duration of 2 and 0.5 left it stands at 0.75. A
        // duration of zero skips the loop, so the division is not reached.
        image->SetFillAmount(1.0f - remaining / duration);
    }
    image->SetRaycastTarget(true);
    cooldowns_[image] = {};
}

// Dodging, being dead and a finished battle drop the hit without any effect, and the guard
// swallows it whole with a light shake and a sound. Otherwise the order is animators, health, then
// the new state, followed by the feedback shared by a wound and a death.
void PlayerController::GetHit(int damage) {
    if (_state == StatePlayer::DODGE || _state == StatePlayer::DEAD) return;
    GameplayController* match = GameplayController::Singleton();
    if (match && match->IsBattleOver()) return;
    if (_state == StatePlayer::DEFENSE) {
        Shake(Definition::ShakePresets::LightlyVibrate());
        CombatAudio::Play(MainCharacter::shield, 1.0f);
        return;
    }
    if (DebugAnimationFlag::IsDebug) return;

    for (platform::anim::Animator* a : {_myAnimator, _handAnimator}) {
        if (!a) continue;
        a->Rebind();
        // The hit may land on a frozen wind-up, so the speed is restored here and frozen_ is
        // cleared to match.
        a->SetSpeed(1.0f);
    }
    frozen_ = false;
    if (PlayerHealthBar)
        PlayerHealthBar->SetValue(PlayerHealthBar->Value() - static_cast<float>(damage));
    // Health is read back from the bar, which holds the value, so a player without a bar does not
    // die.
    const bool dead = PlayerHealthBar && PlayerHealthBar->Value() <= 0.0f;
    if (dead) {
        SetTriggers(HashKeyHand::Hit, HashKeyPlayer::Dead);
        _state = StatePlayer::DEAD;
        // Death is final: no pending return to NONE, no burst firing on.
        AnimationExtensions::CancelSchedule(*this);
        StopRapidFire();
        _currentHand = HandSide::NONE;
        if (match) match->OnPlayerDown();
    } else {
        SetTriggers(HashKeyHand::Hit, -1);
        _state = StatePlayer::NONE;
        if (GlitchFX) {
            GlitchFX->SetEnabled(true);
            // Keyed on the effect, so the player's own cancels leave the switch-off standing.
            const platform::ObjectRef<FastGlitch> glitch(GlitchFX);
            // A new hit restarts the timer: hits at 0 and 0.6 seconds switch the effect off at
            // 1.6, not at 1.
            AnimationExtensions::CancelSchedule(*GlitchFX);
            AnimationExtensions::DOSchedule(
                *GlitchFX,
                [glitch] {
                    if (glitch) glitch.Get()->SetEnabled(false);
                },
                kGlitchTime);
        }
    }
    if (HandBehaviour) {
        for (HandSide side : {HandSide::LEFT, HandSide::RIGHT}) {
            if (WeaponController* w = HandBehaviour->GetWeapon(side)) w->TurnOffMuzzle();
        }
    }
    ReturnToCenterView();
    Shake(Definition::ShakePresets::Hit());
    if (UIListener) UIListener->PlayDamageIndicator();
    CombatAudio::Play(MainCharacter::player_hurt, 1.0f);
    if (DataManager* profile = DataManager::Singleton(); profile && profile->IsHapticEnable()) {
        BaseFeatures::AndroidVibration::CreateOneShot(300, -1);
    }
}

void PlayerController::OnDead() {
    // Acts once per death: a repeated event, or one that comes after a revive, must not open the
    // game-over popup again.
    if (_state != StatePlayer::DEAD || deathHandled_) return;
    deathHandled_ = true;
    if (_myAnimator) _myAnimator->SetEnabled(false);
    if (_handAnimator) _handAnimator->SetEnabled(false);
    if (GameplayController* match = GameplayController::Singleton()) match->ShowGameOver();
    CombatAudio::Play(MainCharacter::player_hurt, 1.0f);
}

void PlayerController::Revive() {
    if (PlayerHealthBar) {
        // Half of the maximum including worn items, so 120 gives 60. The trailing value is set to
        // the same amount so that no recent damage shows.
        const float half = 0.5f * PlayerHealthBar->MaxValue();
        PlayerHealthBar->SetValue(half);
        PlayerHealthBar->SetSubValue(half);
    }
    if (_myAnimator) _myAnimator->SetEnabled(true);
    if (_handAnimator) {
        _handAnimator->SetEnabled(true);
        _handAnimator->SetTrigger(HashKeyHand::Intro);
    }
    // Jumps straight to the idle pose, replacing the death animation that OnDead stopped by
    // disabling the animator.
    if (_myAnimator) _myAnimator->Play(HashKeyPlayer::Idle, 0, 0.0f);
    _state = StatePlayer::NONE;
    deathHandled_ = false;
    GameplayController* match = GameplayController::Singleton();
    if (match) {
        match->OnPlayerRevived();
        if (match->Screens) match->Screens->ShowGamePlay();
    }
}

// Gives the unnormalised vector from the origin to the aim point, so attacks from either hand meet
// at that point: a target at (0, 0, 10) seen from (1, 0, 0) gives (-1, 0, 10). Without a
// TargetAttack child the point lies 10 units ahead of the view.
glm::vec3 PlayerController::GetDirectionAttack(const glm::vec3& originPosition) const {
    const glm::vec3 aim = _targetAttack
                              ? _targetAttack->Position()
                              : _myTransform->Position() + _myTransform->Forward() * 10.0f;
    return aim - originPosition;
}

// Accepts OnDead by name and ignores the argument; false tells the sender that the message was not
// handled here.
bool PlayerController::ReceiveMessage(std::string_view method, float) {
    if (method != "OnDead") return false;
    OnDead();
    return true;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
