#pragma once
// The names the fight's code finds in the fighters: objects, animator triggers, states and
// events, collider tags and the physics layer. README.md in this folder lists them for whoever
// wires the fight; keep both in step.
#include <array>
#include <string_view>

namespace QuorvaneFighter::Content::Fighters {

// Objects.
inline constexpr std::string_view kSkeletonRoot = "Main/Root_M";
inline constexpr std::string_view kKiAura = "Ki aura FX";
inline constexpr std::string_view kImpactPoint = "ImpactPoint";
inline constexpr std::string_view kFirePoint = "FirePoint";
inline constexpr std::string_view kContainCamera = "ContainCamera";
inline constexpr std::string_view kTargetAttack = "ContainCamera/TargetAttack";
inline constexpr std::string_view kHandBehaviour = "HandBehaviour";

// Hurt colliders: the share of a hit that counts falls from head to limbs.
inline constexpr std::string_view kHurtHead = "Hurt_Level_1";
inline constexpr std::string_view kHurtTorso = "Hurt_Level_2";
inline constexpr std::string_view kHurtLimb = "Hurt_Level_3";
inline constexpr std::string_view kEnemyLayerName = "Enemy";

// The enemy's state machine. "Intro" is played as a state; the rest are triggers.
inline constexpr std::array<std::string_view, 10> kEnemyTriggers{
    "AttackLeft", "AttackRight", "Skill",   "Hit_Left", "Hit_Right",
    "DodgeLeft",  "DodgeRight",  "Defense", "Stun",     "Die",
};
inline constexpr std::array<std::string_view, 12> kEnemyStates{
    "Idle",      "Intro",     "AttackLeft", "AttackRight", "Skill", "Hit_Left",
    "Hit_Right", "DodgeLeft", "DodgeRight", "Defense",     "Stun",  "Die",
};
// Melee enemies strike with MakeDamage, ranged ones shoot with MakeShot; both take a multiplier.
inline constexpr std::array<std::string_view, 3> kEnemyEventsMelee{"MakeDamage", "WeakestMoment",
                                                                   "RollbackNone"};
inline constexpr std::array<std::string_view, 3> kEnemyEventsRanged{"MakeShot", "WeakestMoment",
                                                                    "RollbackNone"};

// The hands' state machine (on HandBehaviour) and the body's (on the player object).
inline constexpr std::array<std::string_view, 13> kHandTriggers{
    "Intro",      "Attack_Right", "Attack_Left", "Fire_Right", "Fire_Left",
    "Defense",    "DodgeLeft",    "DodgeRight",  "Hit",        "Melee_Right",
    "Melee_Left", "Sword_Right",  "Sword_Left",
};
inline constexpr std::array<std::string_view, 4> kHandEvents{"OnHoldingHand", "MakeDamage",
                                                             "RollbackNone", "OnDodged"};
inline constexpr std::array<std::string_view, 6> kBodyTriggers{"Attack",    "Fire",       "Defense",
                                                               "DodgeLeft", "DodgeRight", "Dead"};
inline constexpr std::string_view kBodyIdle = "Idle";
inline constexpr std::string_view kBodyDeathEvent = "OnDead";

// The crowd's states, played directly.
inline constexpr std::array<std::string_view, 8> kStickmanStates{
    "StickmanTerrified", "StickmanAngry",      "StickmanGoofyRun",    "StickmanFastRun",
    "StickmanRun",       "StickmanSambaDance", "StickmanSillyDance1", "StickmanSillyDance2",
};
inline constexpr std::string_view kStickmanIdle = "StickmanIdle";

// The layer named "Enemy": the one already named so, else layer 8, named now.
int EnemyLayer();

}  // namespace QuorvaneFighter::Content::Fighters
