/*
 * Draws crates, items and enemy skills with chances that grow after each miss and fall back to
 * their start after a hit. The crate and enhance chances live in the preference store under
 * separate keys, so a miss on one does not raise another; the enemy skill ratio is held in memory.
 * GetRandomItem uses the enhance roll to choose a table, then strips it before drawing.
 */
#include "profile/RandomUtilities.h"

#include <algorithm>

#include "framework/extensions/CommonExtensions.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Scripts::Utilities {

using BaseFeatures::CommonExtensions;
using Definition::Enums::ItemIdentifier;
using platform::prefs::Prefs;

const std::vector<ItemIdentifier> RandomUtilities::NormalItemList{
    ItemIdentifier::Gun001,         ItemIdentifier::Gun002,         ItemIdentifier::Gun004,
    ItemIdentifier::Gun005,         ItemIdentifier::Gun006,         ItemIdentifier::Gun007,
    ItemIdentifier::Gun009,         ItemIdentifier::Sword001,       ItemIdentifier::Sword002,
    ItemIdentifier::Armor_Body_001, ItemIdentifier::Armor_Body_002, ItemIdentifier::Armor_Shoe_001,
    ItemIdentifier::Armor_Shoe_002, ItemIdentifier::Shield001,
};

const std::vector<ItemIdentifier> RandomUtilities::EnhanceItemList{
    ItemIdentifier::Gun003,         ItemIdentifier::Gun008,   ItemIdentifier::Gun010,
    ItemIdentifier::Gun011,         ItemIdentifier::Gun012,   ItemIdentifier::Gun009,
    ItemIdentifier::Sword003,       ItemIdentifier::Sword004, ItemIdentifier::Armor_Body_003,
    ItemIdentifier::Armor_Shoe_003,
};

namespace {

// The chance used now is the one the last call stored, or base when the key is missing. With base
// 2, step 0.5 and upper 8, a draw of 1.9 hits and stores 2 again; a draw of 2 misses, because the
// test is strict, and 2.5 goes to Claim with the bounds 0 and 8.
bool RollStoredChance(const char* key, float base, float step, float upper) {
    const float c = Prefs::GetFloat(key, base);
    const float r = CommonExtensions::Random(99.0f, 2);
    if (r < c) {
        Prefs::SetFloat(key, base);
        return true;
    }
    Prefs::SetFloat(key, CommonExtensions::Claim(c + step, 0.0f, upper));
    return false;
}

void RemoveFirst(std::vector<ItemIdentifier>& pool, ItemIdentifier id) {
    auto it = std::find(pool.begin(), pool.end(), id);
    if (it != pool.end()) pool.erase(it);
}

}  // namespace

bool RandomUtilities::IsCrateExotic() {
    return RollStoredChance(KEY_CRATE_EXOTIC, 2.0f, 0.5f, 8.0f);
}
bool RandomUtilities::IsCrateRare() {
    return RollStoredChance(KEY_CRATE_RARE, 10.0f, 1.0f, 30.0f);
}
bool RandomUtilities::IsEnhanceItem() {
    return RollStoredChance(KEY_ENHANCE_ITEM, 0.5f, 0.5f, 10.0f);
}

ItemIdentifier RandomUtilities::GetRandomItem(const std::vector<ItemIdentifier>& recentlyItems) {
    std::vector<ItemIdentifier> excluded = Definition::Const::ListWeaponIgnoreds();
    const int stage = DataManager::Singleton() ? DataManager::Singleton()->IndexStage() : 0;
    // Stage 6 bars both body armour and shoes, stage 7 lets shoes in, and stage 14 lets both in.
    // Without a DataManager the stage counts as 0, so both stay out.
    if (stage <= 13) {
        excluded.insert(excluded.end(),
                        {ItemIdentifier::Armor_Body_001, ItemIdentifier::Armor_Body_002,
                         ItemIdentifier::Armor_Body_003});
    }
    if (stage <= 6) {
        excluded.insert(excluded.end(),
                        {ItemIdentifier::Armor_Shoe_001, ItemIdentifier::Armor_Shoe_002,
                         ItemIdentifier::Armor_Shoe_003});
    }
    excluded.push_back(ItemIdentifier::Gun008);
    excluded.push_back(ItemIdentifier::Gun009);

    // Each call makes one enhance roll, which also moves the stored chance, so calling this just
    // to peek changes later results.
    std::vector<ItemIdentifier> pool = IsEnhanceItem() ? EnhanceItemList : NormalItemList;
    for (ItemIdentifier id : excluded) RemoveFirst(pool, id);
    // Each recent id removes at most one entry, so a shorter recent list leaves something to draw:
    // 8 recent ids against 9 candidates leave at least 1. Otherwise recent items are all allowed
    // again. The comparison needs the pool after the exclusions above.
    if (!recentlyItems.empty() && recentlyItems.size() < pool.size()) {
        for (ItemIdentifier id : recentlyItems) RemoveFirst(pool, id);
    }
    return pool[static_cast<std::size_t>(
        CommonExtensions::Random(static_cast<int>(pool.size()) - 1))];
}

bool RandomUtilities::IsEnemySkill(int defaultRatio, int maxRatio, int amplitude) {
    // A negative ratio means no roll has been made yet, so the first caller's defaultRatio becomes
    // the starting chance.
    if (ratioEnemySkill < 0) ratioEnemySkill = defaultRatio;
    const float r = CommonExtensions::Random(99.0f, 1);
    if (r < static_cast<float>(ratioEnemySkill)) {
        ratioEnemySkill = defaultRatio;
        return true;
    }
    ratioEnemySkill = CommonExtensions::Claim(ratioEnemySkill + amplitude, 0, maxRatio);
    return false;
}

}  // namespace QuorvaneFighter::Scripts::Utilities
