/*
 * Defines the fighters' state and side enums and gives each an EnumTraits table pairing its values
 * with their names. The tables are written by hand, so a new enumerator also needs a row and a
 * larger array size.
 */
#pragma once
// The fighters' states and the hand an attack belongs to.
#include <array>

#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Scripts::Definition::Enums {

// NONE is 0, so a value-initialized state is the idle one.
enum class StatePlayer : int {
    NONE = 0,
    HOLDING_ATTACK = 1,
    ATTACKING = 2,
    DEFENSE = 3,
    DODGE = 4,
    DEAD = 5
};

// NONE belongs to no hand; HandController::GetWeapon returns null for it.
enum class HandSide : int { NONE = 0, LEFT = 1, RIGHT = 2 };

// Only NONE, SKILL and DEAD are entered; the others name animations that change no state.
enum class StateEnemy : int {
    NONE = 0,
    ATTACK = 1,
    SKILL = 2,
    DODGE = 3,
    DEFENSE = 4,
    DEAD = 5,
    STUNNED = 6
};

}  // namespace QuorvaneFighter::Scripts::Definition::Enums

namespace platform {

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::StatePlayer> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::StatePlayer;
    // The size is fixed by hand: a seventh row won't compile until the 6 is raised.
    static constexpr std::array<EnumMember<E>, 6> members{{
        {E::NONE, "NONE"},
        {E::HOLDING_ATTACK, "HOLDING_ATTACK"},
        {E::ATTACKING, "ATTACKING"},
        {E::DEFENSE, "DEFENSE"},
        {E::DODGE, "DODGE"},
        {E::DEAD, "DEAD"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::HandSide> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::HandSide;
    static constexpr std::array<EnumMember<E>, 3> members{{
        {E::NONE, "NONE"},
        {E::LEFT, "LEFT"},
        {E::RIGHT, "RIGHT"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::StateEnemy> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::StateEnemy;
    // Rows follow the enumerator values 0 to 6, so the row at index i describes value i.
    static constexpr std::array<EnumMember<E>, 7> members{{
        {E::NONE, "NONE"},
        {E::ATTACK, "ATTACK"},
        {E::SKILL, "SKILL"},
        {E::DODGE, "DODGE"},
        {E::DEFENSE, "DEFENSE"},
        {E::DEAD, "DEAD"},
        {E::STUNNED, "STUNNED"},
    }};
};

}  // namespace platform
