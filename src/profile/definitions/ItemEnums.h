/*
 * Numbers the items, their kinds and their ranks as ints, and pairs each enumerator with a text by
 * specialising EnumTraits. The specialisations stand in namespace platform because a template must
 * be specialised in a namespace enclosing it, so the enum namespace closes first. An added
 * enumerator needs a table row and a larger array size as well.
 */
#pragma once
// Item identities, classes and the rank ladder, with their name tables.
#include <array>

#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Scripts::Definition::Enums {

// The numbers run without a gap from 0 to 23: swords 0-4, guns 5-16, body armour 17-19, shoes
// 20-22, the shield 23. None is -1, so test for it before using an identifier as an index.
enum class ItemIdentifier : int {
    None = -1,
    Sword001 = 0,
    Sword002 = 1,
    Sword003 = 2,
    Sword004 = 3,
    Sword005 = 4,
    Gun001 = 5,
    Gun002 = 6,
    Gun003 = 7,
    Gun004 = 8,
    Gun005 = 9,
    Gun006 = 10,
    Gun007 = 11,
    Gun008 = 12,
    Gun009 = 13,
    Gun010 = 14,
    Gun011 = 15,
    Gun012 = 16,
    Armor_Body_001 = 17,
    Armor_Body_002 = 18,
    Armor_Body_003 = 19,
    Armor_Shoe_001 = 20,
    Armor_Shoe_002 = 21,
    Armor_Shoe_003 = 22,
    Shield001 = 23,
};

// Zero is BARE_HAND, so a zero-initialised class reads as the empty hand.
enum class ItemClass : int { BARE_HAND = 0, SWORD = 1, GUN = 2, ARMOR = 3, SHOE = 4, SHIELD = 5 };

// The common rank's member name is the Chinese word for "ordinary"; it is also its display text.
enum class ItemRank : int { 普通 = 0, RARE = 1, EPIC = 2, LEGENDARY = 3, IMMORTAL = 4, DIVINE = 5 };

}  // namespace QuorvaneFighter::Scripts::Definition::Enums

namespace platform {

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
    // 25 is the 24 items plus None. Too small a size fails to compile; too large a size compiles
    // and leaves trailing entries nobody spelled out.
    static constexpr std::array<EnumMember<E>, 25> members{{
        {E::None, "None"},
        {E::Sword001, "Sword001"},
        {E::Sword002, "Sword002"},
        {E::Sword003, "Sword003"},
        {E::Sword004, "Sword004"},
        {E::Sword005, "Sword005"},
        {E::Gun001, "Gun001"},
        {E::Gun002, "Gun002"},
        {E::Gun003, "Gun003"},
        {E::Gun004, "Gun004"},
        {E::Gun005, "Gun005"},
        {E::Gun006, "Gun006"},
        {E::Gun007, "Gun007"},
        {E::Gun008, "Gun008"},
        {E::Gun009, "Gun009"},
        {E::Gun010, "Gun010"},
        {E::Gun011, "Gun011"},
        {E::Gun012, "Gun012"},
        {E::Armor_Body_001, "Armor_Body_001"},
        {E::Armor_Body_002, "Armor_Body_002"},
        {E::Armor_Body_003, "Armor_Body_003"},
        {E::Armor_Shoe_001, "Armor_Shoe_001"},
        {E::Armor_Shoe_002, "Armor_Shoe_002"},
        {E::Armor_Shoe_003, "Armor_Shoe_003"},
        {E::Shield001, "Shield001"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::ItemClass> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::ItemClass;
    static constexpr std::array<EnumMember<E>, 6> members{{
        {E::BARE_HAND, "BARE_HAND"},
        {E::SWORD, "SWORD"},
        {E::GUN, "GUN"},
        {E::ARMOR, "ARMOR"},
        {E::SHOE, "SHOE"},
        {E::SHIELD, "SHIELD"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Definition::Enums::ItemRank> {
    using E = QuorvaneFighter::Scripts::Definition::Enums::ItemRank;
    // The first text is not ASCII, so file and compiler must agree on the encoding for its bytes
    // to stay the same.
    static constexpr std::array<EnumMember<E>, 6> members{{
        {E::普通, "普通"},
        {E::RARE, "RARE"},
        {E::EPIC, "EPIC"},
        {E::LEGENDARY, "LEGENDARY"},
        {E::IMMORTAL, "IMMORTAL"},
        {E::DIVINE, "DIVINE"},
    }};
};

}  // namespace platform
