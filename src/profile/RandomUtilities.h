#pragma once
// Every roll of the progression: crate types, item picks and the enemy's special attack. The
// chances grow after each failure and fall back on a success, which bounds a run of bad luck.
#include <vector>

#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::Utilities {

class RandomUtilities {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    static constexpr const char* KEY_CRATE_RARE = "pref_rare_received";
    static constexpr const char* KEY_CRATE_EXOTIC = "pref_exotic_received";
    static constexpr const char* KEY_ENHANCE_ITEM = "pref_enhance_item_received";

    static const std::vector<ItemIdentifier> NormalItemList;
    static const std::vector<ItemIdentifier> EnhanceItemList;

    static bool IsCrateExotic();
    static bool IsCrateRare();
    static bool IsEnhanceItem();
    static ItemIdentifier GetRandomItem(const std::vector<ItemIdentifier>& recentlyItems);
    static bool IsEnemySkill(int defaultRatio, int maxRatio, int amplitude);

    // The in-memory enemy chance, -1 until the first roll of a run.
    static int RatioEnemySkill() { return ratioEnemySkill; }
    static void ResetRun() { ratioEnemySkill = -1; }

  private:
    static inline int ratioEnemySkill = -1;
};

}  // namespace QuorvaneFighter::Scripts::Utilities
