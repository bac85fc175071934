/*
 * Supplies fixed game tables for currency ranges, rank colours and reward packs, plus the helpers
 * that build them. The tables are function-local statics, built on the first call and then
 * returned by reference, so they do not depend on initialisation order between source files.
 * Callers share the same read-only instance.
 */
#include "profile/definitions/Const.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/clock/DateTime.h"

namespace QuorvaneFighter::Scripts::Definition {

using namespace Enums;

const IntRange Const::GoldEarnedPerGame{30, 100};
const IntRange Const::GemEarnedPerGame{1, 3};

platform::Color ColorFromHsv(float h, float s, float v) {
    // Subtracting the floor wraps the hue into one turn, so 1.25 and -0.75 both act as 0.25.
    const float h6 = (h - std::floor(h)) * 6.0f;
    // The remainder catches a tiny negative hue that rounds up to a full turn: h6 becomes 6 and
    // maps back to sector 0.
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - std::floor(h6);
    // For hue 40/360, s 0.75 and v 1, the sector is 0 and f about 0.67, giving p 0.25 and t 0.75,
    // so the colour is (1, 0.75, 0.25).
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

const std::map<ItemRank, platform::Color>& Const::ColorTextRanks() {
    static const std::map<ItemRank, platform::Color> table{
        {ItemRank::普通, ColorFromHsv(250.0f / 360.0f, 0.25f, 0.68f)},
        {ItemRank::RARE, ColorFromHsv(200.0f / 360.0f, 0.9f, 1.0f)},
        {ItemRank::EPIC, ColorFromHsv(280.0f / 360.0f, 0.75f, 1.0f)},
        {ItemRank::LEGENDARY, ColorFromHsv(40.0f / 360.0f, 0.75f, 1.0f)},
    };
    return table;
}

namespace {
// The pack types have a virtual destructor and so cannot be filled as aggregates; this helper sets
// the fields instead. Gem keeps its {0, 0} default.
Const::CrateRewardPack Crate(IntRange gold, IntRange fragment, int maxItem, double duration,
                             int priceGem) {
    Const::CrateRewardPack pack;
    pack.Gold = gold;
    pack.Fragment = fragment;
    pack.MaxItem = maxItem;
    pack.RequireDuration = duration;
    pack.PriceGem = priceGem;
    return pack;
}

Const::RewardPack Box(IntRange gold, IntRange gem, IntRange fragment, int maxItem) {
    Const::RewardPack pack;
    pack.Gold = gold;
    pack.Gem = gem;
    pack.Fragment = fragment;
    pack.MaxItem = maxItem;
    return pack;
}
}  // namespace

const std::map<CrateType, Const::CrateRewardPack>& Const::PresetCrateData() {
    // Arguments run gold, fragments, item limit, seconds, gem price: BASIC holds 1 to 2 fragments
    // for at most 2 items and takes 60 seconds.
    static const std::map<CrateType, CrateRewardPack> table{
        {CrateType::BASIC, Crate({3, 5}, {1, 2}, 2, 60, 5)},
        {CrateType::RARE, Crate({10, 15}, {3, 6}, 4, 120, 60)},
        {CrateType::EXOTIC, Crate({50, 100}, {7, 10}, 6, 180, 400)},
    };
    return table;
}

const std::map<LootBoxType, Const::RewardPack>& Const::PresetRewardLootBox() {
    static const std::map<LootBoxType, RewardPack> table{
        {LootBoxType::SIMPLE, Box({4, 10}, {0, 0}, {2, 4}, 3)},
        {LootBoxType::ADVANCE, Box({20, 40}, {1, 3}, {5, 8}, 6)},
        {LootBoxType::ULTRA, Box({60, 100}, {5, 8}, {9, 12}, 9)},
    };
    return table;
}

const std::vector<ItemIdentifier>& Const::ListWeaponIgnoreds() {
    static const std::vector<ItemIdentifier> list{ItemIdentifier::None, ItemIdentifier::Sword005};
    return list;
}

std::string Const::CrateRewardPack::GetCountdownString() const {
    const platform::clock::TimeSpan span = platform::clock::TimeSpan::FromSeconds(RequireDuration);
    // From an hour on the minutes are dropped, so 5400 seconds reads "1H", while 65 seconds reads
    // "1:05".
    if (span.Hours() > 0) return fmt::format("{0}H", span.Hours());
    return fmt::format("{0}:{1:02}", span.Minutes(), span.Seconds());
}

}  // namespace QuorvaneFighter::Scripts::Definition
