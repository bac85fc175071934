/*
 * Tests each owned item on its own without reserving gold, so with 150 gold two items priced at
 * 100 both count.
 */
#include "screens/UpgradeNotify.h"

#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::UI {

int CountUpgradableItems(const DataManager& data) {
    int count = 0;
    for (const auto& [id, item] : data.ItemDictionary) {
        const auto found = data.DataWeapons.find(id);
        // An item absent from the table, or listed with a null entry, has no prices to check and
        // is skipped.
        if (found == data.DataWeapons.end() || !found->second) continue;
        const auto& props = *found->second;
        if (item.IsMaxLevel(props)) continue;
        if (item.Ticket < item.RequireTicket(props)) continue;
        if (!data.IsEnoughGold(item.RequireGold(props))) continue;
        ++count;
    }
    return count;
}

}  // namespace QuorvaneFighter::Scripts::UI
