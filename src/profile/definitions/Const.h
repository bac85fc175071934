#pragma once
// The game-wide tables: currency per game, rank colours, crate and loot box packs, and the items
// reward rolls never hand out.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "profile/definitions/ItemEnums.h"
#include "profile/definitions/RewardEnums.h"

namespace QuorvaneFighter::Scripts::Definition {

using IntRange = std::pair<int, int>;

struct Const {
    struct RewardPack {
        IntRange Gold{0, 0};
        IntRange Gem{0, 0};
        IntRange Fragment{0, 0};
        int MaxItem = 0;
        virtual ~RewardPack() = default;
    };

    struct CrateRewardPack : RewardPack {
        double RequireDuration = 0.0;  // seconds of the unlock timer
        int PriceGem = 0;
        // "{H}H" from an hour on, else "m:ss".
        std::string GetCountdownString() const;
    };

    static const IntRange GoldEarnedPerGame;
    static const IntRange GemEarnedPerGame;
    static const std::map<Enums::ItemRank, platform::Color>& ColorTextRanks();
    static const std::map<Enums::CrateType, CrateRewardPack>& PresetCrateData();
    static const std::map<Enums::LootBoxType, RewardPack>& PresetRewardLootBox();
    static const std::vector<Enums::ItemIdentifier>& ListWeaponIgnoreds();
};

// Hue (fraction of a turn), saturation and value to RGB with full alpha.
platform::Color ColorFromHsv(float h, float s, float v);

}  // namespace QuorvaneFighter::Scripts::Definition
