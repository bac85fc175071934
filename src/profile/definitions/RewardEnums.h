/*
 * Defines the crate, reward and loot box kinds as ints and gives each enumerator its text through
 * an EnumTraits specialisation, which has to stay in step with its enum by hand.
 */
#pragma once
// Crate types, reward card types and loot box types, with their name tables.
#include <array>

#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Scripts::Definition::Enums {

enum class CrateType : int { NONE = 0, BASIC = 1, RARE = 2, EXOTIC = 3 };
// Unlike CrateType, this has no empty member: zero already means COMMON_CARD. LootBoxPrice
// therefore names GOLD outright as its default currency.
enum class RewardType : int { COMMON_CARD = 0, GOLD = 1, GEM = 2 };
enum class LootBoxType : int { SIMPLE = 0, ADVANCE = 1, ULTRA = 2 };

}  // namespace QuorvaneFighter::Scripts::Definition::Enums

namespace platform {

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::CrateType> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::CrateType;
    // The size counts NONE too, so four rows stand for three real crates.
    static constexpr std::array<EnumMember<E>, 4> members{{
        {E::NONE, "NONE"},
        {E::BASIC, "BASIC"},
        {E::RARE, "RARE"},
        {E::EXOTIC, "EXOTIC"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::RewardType> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::RewardType;
    static constexpr std::array<EnumMember<E>, 3> members{{
        {E::COMMON_CARD, "COMMON_CARD"},
        {E::GOLD, "GOLD"},
        {E::GEM, "GEM"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::LootBoxType> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::LootBoxType;
    static constexpr std::array<EnumMember<E>, 3> members{{
        {E::SIMPLE, "SIMPLE"},
        {E::ADVANCE, "ADVANCE"},
        {E::ULTRA, "ULTRA"},
    }};
};

}  // namespace platform
