/*
 * Both refusals come before any change; after them gold is taken, fragments, rank and level change
 * on a copy of the record, and SaveItemData hands the copy back, so DataManager must already be
 * built.
 */
#include "profile/ItemUpgrade.h"

#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::Helpers {

bool ItemUpgrade::CanUpgrade(Definition::Enums::ItemIdentifier id) {
    DataManager* data = DataManager::Singleton();
    const auto& p = data->Weapon(id);
    const auto item = data->Item(id);
    return item.IsUnlocked && !item.IsMaxLevel(p) && item.Ticket >= item.RequireTicket(p);
}

UpgradeResult ItemUpgrade::Run(Definition::Enums::ItemIdentifier id) {
    DataManager* data = DataManager::Singleton();
    if (!CanUpgrade(id)) return UpgradeResult::NotAllowed;
    const auto& p = data->Weapon(id);
    auto item = data->Item(id);
    const int gold = item.RequireGold(p);
    const int ticket = item.RequireTicket(p);
    if (!data->IsEnoughGold(gold)) return UpgradeResult::NotEnoughGold;
    data->SetGold(data->Gold() - gold);
    item.Ticket -= ticket;
    // Asked before Level rises, since the answer depends on it: with 10 levels in the first rank,
    // an item at Level 10 moves to the next rank at Level 11, which is level 1 there.
    const bool evolve = item.IsEvolution(p);
    if (evolve)
        item.Rank = static_cast<Definition::Enums::ItemRank>(static_cast<int>(item.Rank) + 1);
    item.Level += 1;
    data->SaveItemData(item);
    return evolve ? UpgradeResult::Evolved : UpgradeResult::Upgraded;
}

}  // namespace QuorvaneFighter::Scripts::Helpers
