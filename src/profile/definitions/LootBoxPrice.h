#pragma once
#include "profile/definitions/RewardEnums.h"

namespace QuorvaneFighter::Scripts::Models::Data {

// The single and the bulk purchase of one loot box type.
struct LootBoxPrice {
    struct Offer {
        int Quantity = 0;
        int Price = 0;
        Definition::Enums::RewardType Currency = Definition::Enums::RewardType::GOLD;
        bool operator==(const Offer&) const = default;
    };
    Offer RetailItem;
    Offer BulkItem;
};

}  // namespace QuorvaneFighter::Scripts::Models::Data
