/*
 * Runs the enemy from two sides: the match's per-frame event counts the cooldowns down and starts
 * attacks, while animation events delivered through ReceiveMessage land the damage, open the weak
 * window and end the action. Awake finds the parts, and Start scales health, damage and intervals
 * to the stage before setting the first cooldowns. DEAD is final: the state checks in the methods
 * keep late events and hits from reviving the enemy. The per-frame subscription can be dropped and
 * taken up again, which pauses and resumes the decisions.
 */
#include "combat/enemy/EnemyController.h"

#include <algorithm>
#include <cmath>

#include "combat/AnimationHashs.h"
#include "combat/CombatConstants.h"
#include "combat/EnemyStageProperties.h"
#include "combat/GameplayController.h"
#include "combat/PlayerHelper.h"
#include "combat/enemy/BulletEnemy.h"
#include "combat/enemy/EnemyDamageCtrl.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/basic/SimpleAnimation.h"
#include "platform/core/Time.h"
#include "platform/shake/ShakeRig.h"
#include "profile/DataManager.h"
#include "profile/RandomUtilities.h"
#include "profile/definitions/ShakePresets.h"
#include "services/RemoteConfigHandle.h"

namespace QuorvaneFighter::Scripts::Gameplay {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::CommonExtensions;
using Definition::EnemyConstant;
using Definition::AnimationHashs::HashKeyEnemy;
using TutorialCheckpoint = Tutorial::TutorialData::TutorialCheckpoint;

namespace {

Interfaces::ITutorialGuide* Guide() {
    GameplayController* match = GameplayController::Singleton();
    return match ? match->Guideline : nullptr;
}

const Tutorial::TutorialData* Tutorial() {
    DataManager* profile = DataManager::Singleton();
    return profile ? profile->Guideline.get() : nullptr;
}

bool Passed(TutorialCheckpoint checkpoint) {
    const Tutorial::TutorialData* t = Tutorial();
    return t && t->IsPass(checkpoint);
}

}  // namespace

EnemyController::~EnemyController() {
    // Cleared only if it still points here, so that an old enemy destroyed late does not wipe out
    // the entry of a newer one.
    if (singleton_ == this) singleton_ = nullptr;
}

void EnemyController::Awake() {
    singleton_ = this;
    _animator = gameObject().GetComponentInChildren<platform::anim::Animator>(true);
    // The search starts at the parent, so an aura placed beside the body is found as well as one
    // below it; an enemy without a parent searches itself.
    platform::Transform* parent = transform().Parent();
    _kiAuraFx = BaseFeatures::TransformExtensions::FindDeepChilds<platform::render::ParticleSystem>(
        parent ? parent : &transform(), "Ki aura FX");
    _kiTransform = _kiAuraFx ? &_kiAuraFx->transform() : nullptr;
    _rootAnimation = BaseFeatures::TransformExtensions::FindDeepChilds(
        &transform(), std::vector<std::string>{"Main", "Root_M"});
    _damageCtrl = GetComponent<Enemy::EnemyDamageCtrl>();
    // Drawn once per Awake and kept; SetTrigger applies it to the strikes and the skill.
    _attackSpeed = CommonExtensions::Random(std::pair<float, float>{0.8f, 1.5f}, 1);
}

void EnemyController::Start() {
    GameplayController* match = GameplayController::Singleton();
    if (match && match->EnemyHealthBar) EnemyHealthBar = match->EnemyHealthBar;
    Subscribe();
    if (_animator) _animator->Play(HashKeyEnemy::Intro, 0, 0.0f);

    const int stage = DataManager::Singleton() ? DataManager::Singleton()->IndexStage() : 0;
    const auto* config = API::CloudServices::RemoteConfigHandle::Instance();
    const Models::Data::EnemyProperties p =
        config ? config->EnemyProperties : Models::Data::EnemyProperties{};
    int health = Models::Data::GetHealth(p, stage);
    _damage = Models::Data::GetDamage(p, stage);
    // The intervals are shared values, not members. They must be written before the cooldowns
    // below are set from them, and each later cooldown reset reads them again.
    EnemyConstant::COOLDOWN_ATTACK = Models::Data::GetCooldownAttack(p, stage);
    // The dodge interval uses the defend numbers.
    EnemyConstant::COOLDOWN_DODGE = Models::Data::GetCooldownDefend(p, stage);
    // A boss stage doubles both numbers: 100 health and 10 damage become 200 and 20. This has to
    // come before the health bar is filled.
    if (Helpers::PlayerHelper::IsLevelBoss(stage)) {
        health *= 2;
        _damage *= 2;
    }
    if (EnemyHealthBar) {
        EnemyHealthBar->SetMaxValue(static_cast<float>(health));
        EnemyHealthBar->SetValue(static_cast<float>(health));
        EnemyHealthBar->SetSubValue(static_cast<float>(health));
    }
    // The first attack comes after half an interval, so 4 seconds make a wait of 2; the dodge
    // starts with its full wait.
    _cooldownAttack = 0.5f * EnemyConstant::COOLDOWN_ATTACK;
    _cooldownDodge = EnemyConstant::COOLDOWN_DODGE;
}

void EnemyController::OnDestroy() {
    Unsubscribe();
    // The aura tween's callback captures this object, so it must not outlive it.
    if (_kiTransform) AnimationExtensions::DOKill(*_kiTransform);
}

void EnemyController::Subscribe() {
    GameplayController* match = GameplayController::Singleton();
    // The handle doubles as a flag: a second subscription would run the cooldowns and decisions
    // twice a frame.
    if (!match || perFrame_) return;
    perFrame_ = match->EventUpdate.Subscribe([this] { UpdatePerFrame(); });
}

void EnemyController::Unsubscribe() {
    GameplayController* match = GameplayController::Singleton();
    if (match) match->EventUpdate.Unsubscribe(perFrame_);
    // Emptying the handle is what lets Subscribe attach again later.
    perFrame_ = {};
}

void EnemyController::SetTrigger(int animationID) {
    if (!_animator) return;
    const bool attack = animationID == HashKeyEnemy::AttackLeft ||
                        animationID == HashKeyEnemy::AttackRight ||
                        animationID == HashKeyEnemy::Skill;
    // Speed is set with each trigger, so that an attack's pace does not carry over into a hit,
    // dodge or stun.
    _animator->SetSpeed(attack ? _attackSpeed : 1.0f);
    _animator->SetTrigger(animationID);
}

void EnemyController::UpdatePerFrame() {
    if (_state == StateEnemy::DEAD) return;
    // Counting comes before deciding, so an attack starts in the same frame in which its cooldown
    // runs out.
    CountCooldown();
    DeployAttack();
}

void EnemyController::CountCooldown() {
    const float dt = platform::Time::DeltaTime();
    // The last step may overshoot: 0.010 left minus a frame of 0.016 gives -0.006. The checks
    // elsewhere therefore test for above zero, not for equality.
    if (_cooldownAttack > 0.0f) _cooldownAttack -= dt;
    if (_cooldownDodge > 0.0f) _cooldownDodge -= dt;
}

void EnemyController::DeployAttack() {
    if (_cooldownAttack > 0.0f) return;
    // This is the one place where the weak window closes: it lasts from WeakestMoment until the
    // next attack decision.
    _isWeakest = false;
    const Tutorial::TutorialData* tutorial = Tutorial();
    // The skill is rolled for only once the gameplay tutorial is passed; without tutorial data the
    // enemy keeps to plain strikes.
    if (tutorial && tutorial->IsPassGameplay() &&
        Utilities::RandomUtilities::IsEnemySkill(20, 70, 10)) {
        // Only the skill marks the state. GetHit reads it to leave out the hit reaction, and
        // RollbackNone clears it when the action ends.
        _state = StateEnemy::SKILL;
        SetTrigger(HashKeyEnemy::Skill);
        if (_kiTransform) {
            // The aura follows the charging body forward and back.
            AnimationExtensions::DOMakeUpdate(*_kiTransform,
                                              [this](float) {
                                                  if (!_kiTransform || !_rootAnimation) return;
                                                  // Only z is taken from the animated root; the aura
                                                  // keeps its own x and y.
                                                  _kiLocalPos = _kiTransform->LocalPosition();
                                                  _kiLocalPos.z = _rootAnimation->LocalPosition().z;
                                                  _kiTransform->SetLocalPosition(_kiLocalPos);
                                              })
                ->SetDuration(5.0f)
                .SetCurve(BaseFeatures::PresetCurves::Linear())
                .SetLoop(-1)
                .Play();
        }
        if (_kiAuraFx) _kiAuraFx->Play();
    } else {
        Interfaces::ITutorialGuide* guide = Guide();
        // The guide is asked only after the dodge and defend checkpoints are passed. If it
        // accepts, no strike is triggered this time, yet the cooldown below restarts all the same.
        const bool guideOpened = Passed(TutorialCheckpoint::DODGE) &&
                                 Passed(TutorialCheckpoint::DEFEND) && guide &&
                                 guide->ExecuteAttack();
        if (!guideOpened) {
            SetTrigger(CommonExtensions::Random(99) > 49 ? HashKeyEnemy::AttackRight
                                                         : HashKeyEnemy::AttackLeft);
        }
    }
    _cooldownAttack = EnemyConstant::COOLDOWN_ATTACK;
}

void EnemyController::DeployDodge() {
    if (_state == StateEnemy::DEAD || _cooldownDodge > 0.0f) return;
    SetTrigger(CommonExtensions::Random(100) > 49 ? HashKeyEnemy::DodgeRight
                                                  : HashKeyEnemy::DodgeLeft);
    // A dodge can cut into the charged skill, so the aura is ended here instead of waiting for the
    // skill's closing event.
    StopAura();
    _cooldownDodge = EnemyConstant::COOLDOWN_DODGE;
}

void EnemyController::WeakestMoment() {
    if (_state == StateEnemy::DEAD) return;
    _isWeakest = true;
    Interfaces::ITutorialGuide* guide = Guide();
    if (!guide) return;
    // The guide's dodge step is offered first, and the defend step only if that one declines. An
    // accepted step shortens the wait for the next attack: with an interval of 6 seconds it
    // becomes 2 for dodge and 1 for defend.
    if (guide->ExecuteDodge()) {
        _cooldownAttack = EnemyConstant::COOLDOWN_ATTACK / 3.0f;
    } else if (guide->ExecuteDefend()) {
        _cooldownAttack = EnemyConstant::COOLDOWN_ATTACK / 6.0f;
    }
}

void EnemyController::OnStunned() {
    // Guarding outside the weak window has no effect. The flag is left set, so the window stays
    // open until the next attack decision, which the new cooldown puts off.
    if (!_isWeakest || _state == StateEnemy::DEAD) return;
    SetTrigger(HashKeyEnemy::Stun);
    _cooldownAttack = Passed(TutorialCheckpoint::ATTACK) ? EnemyConstant::COOLDOWN_ATTACK
                                                         : EnemyConstant::COOLDOWN_ATTACK / 6.0f;
    _cooldownDodge = EnemyConstant::COOLDOWN_DODGE;
}

void EnemyController::GetHit(int damage, int percentHurt, bool isLeft) {
    // A disabled controller is the animation preview's puppet: it takes no damage.
    if (_state == StateEnemy::DEAD || !Enabled()) return;
    GameplayController* match = GameplayController::Singleton();
    if (match && match->IsBattleOver()) return;
    // The skill cannot be interrupted: it takes the damage without a reaction.
    if (_state != StateEnemy::SKILL)
        SetTrigger(isLeft ? HashKeyEnemy::HitLeft : HashKeyEnemy::HitRight);
    // Multiplying before dividing keeps the precision of whole numbers: 15 at 90 percent is 1350 /
    // 100 = 13. A hit of 1 at 80 percent would round down to 0, so the floor of 1 makes it count.
    DecreaseHealth(std::max(1, damage * percentHurt / 100));
}

void EnemyController::DecreaseHealth(int damage) {
    if (EnemyHealthBar) {
        EnemyHealthBar->SetValue(EnemyHealthBar->Value() - static_cast<float>(damage));
        if (EnemyHealthBar->Value() <= 0.0f) {
            Unsubscribe();
            // DEAD is set before ShowVictory, so that a ResetControlAI call arriving from there on
            // does not subscribe again.
            _state = StateEnemy::DEAD;
            if (_animator) _animator->Rebind();
            SetTrigger(HashKeyEnemy::Die);
            StopAura();
            if (GameplayController* match = GameplayController::Singleton()) match->ShowVictory();
        }
    }
    // The shake plays for a killing hit too, and even when no health bar is attached.
    if (auto* rig = platform::shake::ShakeRig::Current()) {
        rig->Play(Definition::ShakePresets::MiniVibrate());
    }
}

int EnemyController::Scaled(float multiplier) const {
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<float>(_damage) * multiplier));
}

void EnemyController::MakeDamage(float multiplier) {
    // Strike events of an animation already under way may still arrive after death, and they must
    // not hurt the player.
    if (_state == StateEnemy::DEAD || !_damageCtrl) return;
    _damageCtrl->DealDamageMelee(Scaled(multiplier));
}

void EnemyController::MakeShot(float multiplier) {
    if (_state == StateEnemy::DEAD || !_damageCtrl) return;
    _damageCtrl->DealDamageRange(BulletTemplate, Scaled(multiplier));
}

void EnemyController::RollbackNone() {
    // Leaving SKILL makes hits show their reaction again; a dead enemy keeps its state.
    if (_state != StateEnemy::DEAD) _state = StateEnemy::NONE;
    StopAura();
}

void EnemyController::StopAura() {
    if (_kiAuraFx) _kiAuraFx->Stop();
    // The aura tween loops, so without this it would go on moving the aura after the effect has
    // stopped.
    if (_kiTransform) AnimationExtensions::DOKill(*_kiTransform);
}

void EnemyController::StopAll() {
    Unsubscribe();
}

void EnemyController::ResetControlAI() {
    // Restores the same opening waits as Start, so resuming does not bring an attack at once.
    // Subscribe does nothing if the enemy was never paused.
    _cooldownAttack = 0.5f * EnemyConstant::COOLDOWN_ATTACK;
    _cooldownDodge = EnemyConstant::COOLDOWN_DODGE;
    if (_state != StateEnemy::DEAD) Subscribe();
}

bool EnemyController::ReceiveMessage(std::string_view method, float argument) {
    if (method == "MakeDamage") {
        MakeDamage(argument);
    } else if (method == "MakeShot") {
        MakeShot(argument);
    } else if (method == "WeakestMoment") {
        WeakestMoment();
    } else if (method == "RollbackNone") {
        RollbackNone();
    } else {
        // False tells the caller that the name is not one of this component's events.
        return false;
    }
    return true;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
