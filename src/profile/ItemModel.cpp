#include "profile/ItemModel.h"

#include <cstdint>

namespace QuorvaneFighter::Scripts::Models::Data {
namespace {

// The stored numbers are 32-bit and the designers' data is small; wrap rather than trap when a
// hand-edited profile holds absurd levels.
int Wrap(std::int64_t v) {
    return static_cast<int>(static_cast<std::uint32_t>(v));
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
    return Wrap(p.Hierarchies[Rank].Damage +
                std::int64_t{p.UpgradeParams[Rank].AddedDamage} * (LevelOfRank(p) - 1));
}

float ItemModel::Cooldown(const WeaponProperties& p) const {
    return p.Hierarchies[Rank].Cooldown -
           p.UpgradeParams[Rank].ReducedCooldown * static_cast<float>(LevelOfRank(p) - 1);
}

int ItemModel::Combo(const WeaponProperties& p) const {
    return Wrap(p.Hierarchies[Rank].Combo +
                std::int64_t{p.UpgradeParams[Rank].AddedCombo} * (LevelOfRank(p) - 1));
}

int ItemModel::RequireGold(const WeaponProperties& p) const {
    return Wrap(p.Hierarchies[Rank].UpgradePrice +
                std::int64_t{p.UpgradeParams[Rank].AddedUpgradePrice} * (LevelOfRank(p) - 1));
}

int ItemModel::RequireTicket(const WeaponProperties& p) const {
    if (!IsUnlocked) return p.FragmentsToUnlock;
    return Wrap(p.Hierarchies[Rank].RequireTicket +
                std::int64_t{p.UpgradeParams[Rank].AddedRequireTicket} * (LevelOfRank(p) - 1));
}

}  // namespace QuorvaneFighter::Scripts::Models::Data
