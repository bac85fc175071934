#pragma once
// Turning a reward pack into cards: the fragment split, the item card and the whole pack roll.
#include <functional>
#include <vector>

#include "profile/RewardedModel.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Scripts::Helpers {

// Which gem rule a pack follows: crates give none; a single box a drawn amount above 0; bulk
// and advertisement offers whenever the range allows gems.
enum class PackKind { Crate, SingleBox, MultiBox };

class RewardExtension {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    // Splits `fragments` into shares that add up to it; the earlier shares are bounded by what
    // is left so that no share is negative.
    static void RandomFragmentTillZero(int fragments, int maxItem,
                                       const std::function<void(int)>& callback);

    // Draws an item for `amount` fragments, hands them to the profile and appends the card.
    static void MakeItemCard(int amount, std::vector<Models::Data::RewardedModelPtr>& cards,
                             std::vector<ItemIdentifier>& recentlyItems);

    // Rolls a pack with every range scaled by `multiplier` (not the item count), applies it to
    // the profile and returns the cards in reveal order: items, gold, then gems.
    static std::vector<Models::Data::RewardedModelPtr> RollRewardPack(
        const Definition::Const::RewardPack& pack, int multiplier, PackKind kind);
};

}  // namespace QuorvaneFighter::Scripts::Helpers
