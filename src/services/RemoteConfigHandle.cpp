/*
 * Builds the single set of game numbers with its loot box prices written in.
 */
#include "services/RemoteConfigHandle.h"

namespace QuorvaneFighter::Scripts::API::CloudServices {

using Definition::Enums::LootBoxType;
using Definition::Enums::RewardType;
using Models::Data::LootBoxPrice;

// Ten simple boxes bought together cost 900 gold, against 1000 bought singly; ULTRA is priced in
// gems.
RemoteConfigHandle::RemoteConfigHandle()
    : LootBoxPrices{
          {LootBoxType::SIMPLE,
           LootBoxPrice{{1, 100, RewardType::GOLD}, {10, 900, RewardType::GOLD}}},
          {LootBoxType::ADVANCE,
           LootBoxPrice{{1, 400, RewardType::GOLD}, {10, 3500, RewardType::GOLD}}},
          {LootBoxType::ULTRA, LootBoxPrice{{1, 50, RewardType::GEM}, {10, 450, RewardType::GEM}}},
      } {}

// Calling this again destroys the old instance, so pointers taken from Instance() before then
// become invalid.
void RemoteConfigHandle::Initialize() {
    instance_.reset(new RemoteConfigHandle());
}

}  // namespace QuorvaneFighter::Scripts::API::CloudServices
