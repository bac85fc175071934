/*
 * Nothing derived is stored: each figure is worked out on call from the progress fields and the
 * WeaponProperties passed in, which the caller must look up for the same item.
 */
#pragma once
// The stored progress of one item and everything derived from it and the item's properties.
#include "profile/WeaponProperties.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::Models::Data {

struct ItemModel {
    using WeaponProperties = ScriptableObjs::WeaponProperties;

    Definition::Enums::ItemIdentifier Id = Definition::Enums::ItemIdentifier::None;
    Definition::Enums::ItemRank Rank = Definition::Enums::ItemRank::普通;
    // Counts levels across the ranks, not within Rank: if the first rank has 10 levels, Level 12
    // in the second gives LevelOfRank 2.
    int Level = 0;
    int Ticket = 0;
    bool IsUnlocked = false;

    int LevelOfRank(const WeaponProperties& p) const;
    bool IsEvolution(const WeaponProperties& p) const;
    bool IsMaxLevel(const WeaponProperties& p) const;
    int Damage(const WeaponProperties& p) const;
    int Health(const WeaponProperties& p) const { return Damage(p); }
    float Cooldown(const WeaponProperties& p) const;
    int Combo(const WeaponProperties& p) const;
    int RequireGold(const WeaponProperties& p) const;
    int RequireTicket(const WeaponProperties& p) const;

    bool operator==(const ItemModel&) const = default;
};

}  // namespace QuorvaneFighter::Scripts::Models::Data
