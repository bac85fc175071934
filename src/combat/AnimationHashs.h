/*
 * Turns animation parameter and state names into integer hashes while compiling, so code that
 * drives the fighters can pass an int instead of a string. The three structs keep separate sets,
 * though a word such as "Defense" appears in more than one and hashes alike there. What has to
 * match the animation data is the text inside each StringToHash call; the constant's own name may
 * differ from it.
 */
#pragma once
// The parameters of the fighters' state machines, hashed once.
#include "platform/anim/Hash.h"

namespace QuorvaneFighter::Scripts::Definition::AnimationHashs {

// Spellings are mixed here: attacks put an underscore before the side, the dodges don't.
// PunchRight hashes "Attack_Right", so the constant's name is not the string to look for in the
// animation data.
struct HashKeyHand {
    static constexpr int Intro = platform::anim::StringToHash("Intro");
    static constexpr int PunchRight = platform::anim::StringToHash("Attack_Right");
    static constexpr int PunchLeft = platform::anim::StringToHash("Attack_Left");
    static constexpr int FireRight = platform::anim::StringToHash("Fire_Right");
    static constexpr int FireLeft = platform::anim::StringToHash("Fire_Left");
    static constexpr int Defense = platform::anim::StringToHash("Defense");
    static constexpr int DodgeLeft = platform::anim::StringToHash("DodgeLeft");
    static constexpr int DodgeRight = platform::anim::StringToHash("DodgeRight");
    static constexpr int Hit = platform::anim::StringToHash("Hit");
    static constexpr int MeleeRight = platform::anim::StringToHash("Melee_Right");
    static constexpr int MeleeLeft = platform::anim::StringToHash("Melee_Left");
    static constexpr int SwordRight = platform::anim::StringToHash("Sword_Right");
    static constexpr int SwordLeft = platform::anim::StringToHash("Sword_Left");
};

// Attack and Fire have no left and right variants here, unlike the hand's set.
struct HashKeyPlayer {
    static constexpr int Attack = platform::anim::StringToHash("Attack");
    static constexpr int Fire = platform::anim::StringToHash("Fire");
    static constexpr int Defense = platform::anim::StringToHash("Defense");
    static constexpr int DodgeLeft = platform::anim::StringToHash("DodgeLeft");
    static constexpr int DodgeRight = platform::anim::StringToHash("DodgeRight");
    static constexpr int Dead = platform::anim::StringToHash("Dead");
    static constexpr int Idle = platform::anim::StringToHash("Idle");  // a state, played on revive
};

// Attacks are spelled without an underscore and hits with one. The hand's "Attack_Left" is
// therefore a different string from "AttackLeft" here, and the two constants can't stand in for
// each other.
struct HashKeyEnemy {
    static constexpr int Intro = platform::anim::StringToHash("Intro");  // a state
    static constexpr int AttackLeft = platform::anim::StringToHash("AttackLeft");
    static constexpr int AttackRight = platform::anim::StringToHash("AttackRight");
    static constexpr int Skill = platform::anim::StringToHash("Skill");
    static constexpr int HitLeft = platform::anim::StringToHash("Hit_Left");
    static constexpr int HitRight = platform::anim::StringToHash("Hit_Right");
    static constexpr int DodgeLeft = platform::anim::StringToHash("DodgeLeft");
    static constexpr int DodgeRight = platform::anim::StringToHash("DodgeRight");
    static constexpr int Defense = platform::anim::StringToHash("Defense");
    static constexpr int Stun = platform::anim::StringToHash("Stun");
    static constexpr int Die = platform::anim::StringToHash("Die");
};

}  // namespace QuorvaneFighter::Scripts::Definition::AnimationHashs
