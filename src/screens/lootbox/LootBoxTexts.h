#pragma once
// The loot box screen's texts and its carousel's turning order.
#include <string>

#include "profile/definitions/Const.h"
#include "profile/definitions/LootBoxPrice.h"
#include "profile/definitions/RewardEnums.h"

namespace QuorvaneFighter::Scripts::UI {

// The inline sprite of a currency in rich text: 0 gold, 1 gem, 2 anything else.
int CurrencySpriteIndex(Definition::Enums::RewardType currency);
// "100<sprite=0>X1": price, currency sprite, quantity.
std::string PriceLabel(const Models::Data::LootBoxPrice::Offer& offer);
// "<sprite=0>20 - 40   <sprite=1>1 - 3", the gems left out when a box gives none.
std::string CurrencyChanceText(const Definition::Const::RewardPack& pack);
// "获取 X3".
std::string AdOfferLabel(int quantityOfAds);

// The carousel: the previous arrow brings SIMPLE → ADVANCE → ULTRA → SIMPLE to the front, the
// next arrow the same cycle backwards.
inline int PreviousBoxOf(int current) {
    return current == 2 ? 0 : current + 1;
}
inline int NextBoxOf(int current) {
    return current == 0 ? 2 : current - 1;
}

}  // namespace QuorvaneFighter::Scripts::UI
