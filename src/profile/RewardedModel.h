#pragma once
// Reward cards: gold, gems, or fragments of one item. A card changes the profile when it is
// received, before any screen shows it.
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "profile/definitions/ItemEnums.h"
#include "profile/definitions/RewardEnums.h"

namespace QuorvaneFighter::Scripts::Models::Data {

class RewardedModel {
  public:
    RewardedModel() = default;
    RewardedModel(Definition::Enums::RewardType type, int amount) : Type(type), Amount(amount) {}
    virtual ~RewardedModel() = default;

    Definition::Enums::RewardType Type = Definition::Enums::RewardType::COMMON_CARD;
    int Amount = 0;

    virtual Definition::Enums::ItemIdentifier GetMatchId() const {
        return Definition::Enums::ItemIdentifier::None;
    }
    virtual platform::render::SpritePtr GetMatchIcon() const { return nullptr; }
    virtual std::string GetMatchName() const { return {}; }
    virtual int GetFragmentReceipt() const { return 0; }
    virtual int GetFragmentRequire() const { return 0; }
    virtual bool IsNewItem() const { return false; }

    // Gold and gems go to the profile (raising its events); an item card's base does nothing.
    RewardedModel& Received();
};

class ItemRewardedModel final : public RewardedModel {
  public:
    Definition::Enums::ItemIdentifier MatchId = Definition::Enums::ItemIdentifier::None;
    platform::render::SpritePtr MatchIcon;
    std::string MatchName;

    Definition::Enums::ItemIdentifier GetMatchId() const override { return MatchId; }
    platform::render::SpritePtr GetMatchIcon() const override { return MatchIcon; }
    std::string GetMatchName() const override { return MatchName; }
    int GetFragmentReceipt() const override { return _fragmentReceipt; }
    int GetFragmentRequire() const override { return _fragmentRequire; }
    bool IsNewItem() const override { return _isNewItem; }

    // Adds the fragments to the inventory and records whether they unlocked the item.
    ItemRewardedModel& Received();
    ItemRewardedModel& AddFragment(int receipt, int require);

  private:
    int _fragmentReceipt = 0;
    int _fragmentRequire = 0;
    bool _isNewItem = false;
};

using RewardedModelPtr = std::shared_ptr<RewardedModel>;

}  // namespace QuorvaneFighter::Scripts::Models::Data
