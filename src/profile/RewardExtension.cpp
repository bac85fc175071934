/*
 * Rolls a reward pack into cards and credits the profile while doing so, so the returned cards
 * report changes already made. RollRewardPack draws one fragment total, RandomFragmentTillZero
 * splits it, and its callback hands the shares one by one to MakeItemCard, which picks the item,
 * credits it and appends its card. Gold follows, then gems where the pack kind permits them. The
 * card list and the keys already drawn live in RollRewardPack and are shared by reference across
 * the shares of that one roll.
 */
#include "profile/RewardExtension.h"

#include <algorithm>

#include "framework/extensions/CommonExtensions.h"
#include "profile/DataManager.h"
#include "profile/RandomUtilities.h"

namespace QuorvaneFighter::Scripts::Helpers {

using BaseFeatures::CommonExtensions;
using Definition::IntRange;
using Definition::Enums::RewardType;
using Models::Data::ItemRewardedModel;
using Models::Data::RewardedModel;
using Models::Data::RewardedModelPtr;

void RewardExtension::RandomFragmentTillZero(int fragments, int maxItem,
                                             const std::function<void(int)>& callback) {
    // With fragments 12 and maxItem 9, lower is 3; if count comes out as 4, the average a is 3 and
    // the earlier shares are drawn between 1 and 4.
    const int lower = std::max(maxItem / 3, 1);
    const int count = CommonExtensions::Random(IntRange{lower, maxItem});
    const int a = count > 0 ? fragments / count : 0;
    const IntRange share{std::max(a / 2, 1), std::max(3 * a / 2, 1)};
    int sum = 0;
    for (int i = 1; i <= count; ++i) {
        if (i < count) {
            // Without the bound the shares drawn so far could overdraw the total and leave a
            // negative last share: a reward that takes fragments away.
            const int left = std::max(fragments - sum, 0);
            const int hi = std::min(share.second, left);
            const int value = CommonExtensions::Random(IntRange{std::min(share.first, hi), hi});
            sum += value;
            callback(value);
        } else {
            // The last share takes the remainder, whatever rounding and luck have left, which is
            // what makes the shares add up to the total.
            callback(fragments - sum);
        }
    }
}

void RewardExtension::MakeItemCard(int amount, std::vector<RewardedModelPtr>& cards,
                                   std::vector<ItemIdentifier>& recentlyItems) {
    DataManager* data = DataManager::Singleton();
    const ItemIdentifier key = Utilities::RandomUtilities::GetRandomItem(recentlyItems);
    const auto& props = data->Weapon(key);
    auto card = std::make_shared<ItemRewardedModel>();
    card->Type = RewardType::COMMON_CARD;
    card->MatchId = key;
    card->MatchIcon = props.Icon;
    card->MatchName = props.Name;
    card->Amount = amount;
    // Received is not virtual, so this must be called while the pointer still has the item type;
    // through a RewardedModelPtr the base version would run and credit nothing.
    card->Received();
    // Read after the credit, so the progress shown on the card reflects the share just added.
    const auto record = data->Item(key);
    card->AddFragment(record.Ticket, record.RequireTicket(props));
    cards.push_back(std::move(card));
    recentlyItems.push_back(key);
}

std::vector<RewardedModelPtr> RewardExtension::RollRewardPack(
    const Definition::Const::RewardPack& pack, int multiplier, PackKind kind) {
    // Scales the bounds of a single draw instead of repeating the roll: {2, 4} with multiplier 10
    // becomes one draw from {20, 40}.
    const auto scaled = [multiplier](IntRange r) {
        return IntRange{r.first * multiplier, r.second * multiplier};
    };
    std::vector<RewardedModelPtr> cards;
    std::vector<ItemIdentifier> recentlyItems;
    const int fragments = CommonExtensions::Random(scaled(pack.Fragment));
    RandomFragmentTillZero(fragments, pack.MaxItem,
                           [&](int amount) { MakeItemCard(amount, cards, recentlyItems); });

    auto gold = std::make_shared<RewardedModel>(RewardType::GOLD,
                                                CommonExtensions::Random(scaled(pack.Gold)));
    gold->Received();
    cards.push_back(gold);
    if (kind == PackKind::Crate) return cards;

    const IntRange gemRange = scaled(pack.Gem);
    const int gems = CommonExtensions::Random(gemRange);
    // For a range of {0, 2} and a draw of 0, a SingleBox gets no gem card while a MultiBox gets
    // one showing 0.
    if (kind == PackKind::SingleBox ? gems > 0 : gemRange.second > 0) {
        auto gem = std::make_shared<RewardedModel>(RewardType::GEM, gems);
        gem->Received();
        cards.push_back(gem);
    }
    return cards;
}

}  // namespace QuorvaneFighter::Scripts::Helpers
