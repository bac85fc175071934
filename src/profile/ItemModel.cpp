#include "profile/ItemModel.h"

#include <cstdint>

namespace QuorvaneFighter::Scripts::Models::Data {
namespace {

// The stored numbers are 32-bit and the designers' data is small; wrap rather than trap when a
// hand-edited profile holds absurd levels.
int Wrap(std::int64_t v) {
    return static_cast<int>(static_cast<std::uint32_t>(v));
}

// A rank's base value plus its growth for every level above the rank's first.
int Grown(int base, int perLevel, int levelOfRank) {
    return Wrap(base + std::int64_t{perLevel} * (levelOfRank - 1));
}

}  // namespace

int ItemModel::LevelOfRank(const WeaponProperties& p) const {
    std::int64_t below = 0;
    for (const auto& h : p.Hierarchies.Entries) {
        if (static_cast<int>(h.key) < static_cast<int>(Rank)) below += h.value.MaxLevel;
    }
    return Wrap(Level - below);
}

bool ItemModel::IsEvolution(const WeaponProperties& p) const {
    return LevelOfRank(p) == p.Hierarchies[Rank].MaxLevel;
}

bool ItemModel::IsMaxLevel(const WeaponProperties& p) const {
    std::int64_t total = 0;
    for (int r = 0; r < p.Hierarchies.Count(); ++r)
        total += p.Hierarchies[static_cast<WeaponProperties::Rank>(r)].MaxLevel;
    return Level == total;
}

int ItemModel::Damage(const WeaponProperties& p) const {
    return Grown(p.Hierarchies[Rank].Damage, p.UpgradeParams[Rank].AddedDamage, LevelOfRank(p));
}

float ItemModel::Cooldown(const WeaponProperties& p) const {
    return p.Hierarchies[Rank].Cooldown -
           p.UpgradeParams[Rank].ReducedCooldown * static_cast<float>(LevelOfRank(p) - 1);
}

int ItemModel::Combo(const WeaponProperties& p) const {
    return Grown(p.Hierarchies[Rank].Combo, p.UpgradeParams[Rank].AddedCombo, LevelOfRank(p));
}

int ItemModel::RequireGold(const WeaponProperties& p) const {
    return Grown(p.Hierarchies[Rank].UpgradePrice, p.UpgradeParams[Rank].AddedUpgradePrice,
                 LevelOfRank(p));
}

int ItemModel::RequireTicket(const WeaponProperties& p) const {
    if (!IsUnlocked) return p.FragmentsToUnlock;
    return Grown(p.Hierarchies[Rank].RequireTicket, p.UpgradeParams[Rank].AddedRequireTicket,
                 LevelOfRank(p));
}

}  // namespace QuorvaneFighter::Scripts::Models::Data
