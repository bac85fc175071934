#pragma once
// How many owned items can be upgraded right now: the count on the upgrade button's badge.
namespace QuorvaneFighter::Scripts {
class DataManager;
}

namespace QuorvaneFighter::Scripts::UI {

// Items with properties in the table, not at their last level, whose fragments cover the next
// step and whose gold price the player can pay.
int CountUpgradableItems(const DataManager& data);

}  // namespace QuorvaneFighter::Scripts::UI
