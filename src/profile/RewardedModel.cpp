/*
 * Applies a reward to the profile through the DataManager singleton; both Received versions add
 * Amount again on a repeated call, so a card must be received once.
 */
#include "profile/RewardedModel.h"

#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::Models::Data {

using Definition::Enums::RewardType;

RewardedModel& RewardedModel::Received() {
    DataManager* data = DataManager::Singleton();
    if (Type == RewardType::GOLD) data->SetGold(data->Gold() + Amount);
    if (Type == RewardType::GEM) data->SetGem(data->Gem() + Amount);
    return *this;
}

// Hides the base Received, so the static type of the caller's pointer decides which runs.
ItemRewardedModel& ItemRewardedModel::Received() {
    _isNewItem = DataManager::Singleton()->AddFragment(MatchId, Amount);
    return *this;
}

ItemRewardedModel& ItemRewardedModel::AddFragment(int receipt, int require) {
    _fragmentReceipt = receipt;
    _fragmentRequire = require;
    return *this;
}

}  // namespace QuorvaneFighter::Scripts::Models::Data
