/*
 * Builds the rich-text strings for the prices, the reward ranges and the ad offer from plain
 * values, holding no state.
 */
#include "screens/lootbox/LootBoxTexts.h"

#include <fmt/format.h>

namespace QuorvaneFighter::Scripts::UI {

using Definition::Enums::RewardType;

// CurrencyChanceText writes sprites 0 and 1 straight into its format strings, so a change of index
// must be made there too.
int CurrencySpriteIndex(RewardType currency) {
    switch (currency) {
        case RewardType::GOLD:
            return 0;
        case RewardType::GEM:
            return 1;
        default:
            return 2;
    }
}

std::string PriceLabel(const Models::Data::LootBoxPrice::Offer& offer) {
    return fmt::format("{0}<sprite={1}>X{2}", offer.Price, CurrencySpriteIndex(offer.Currency),
                       offer.Quantity);
}

std::string CurrencyChanceText(const Definition::Const::RewardPack& pack) {
    // The lower gem bound decides: gold 20 to 40 with gems from 0 gives "<sprite=0>20 - 40".
    if (pack.Gem.first <= 0)
        return fmt::format("<sprite=0>{0} - {1}", pack.Gold.first, pack.Gold.second);
    return fmt::format("<sprite=0>{0} - {1}   <sprite=1>{2} - {3}", pack.Gold.first,
                       pack.Gold.second, pack.Gem.first, pack.Gem.second);
}

std::string AdOfferLabel(int quantityOfAds) {
    return fmt::format("获取 X{0}", quantityOfAds);
}

}  // namespace QuorvaneFighter::Scripts::UI
