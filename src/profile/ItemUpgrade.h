#pragma once
// The upgrade or evolve step of one item, paid in gold and fragments.
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::Helpers {

enum class UpgradeResult { NotAllowed, NotEnoughGold, Upgraded, Evolved };

struct ItemUpgrade {
    // Allowed below the maximum level with enough fragments; paid only with enough gold.
    static bool CanUpgrade(Definition::Enums::ItemIdentifier id);
    static UpgradeResult Run(Definition::Enums::ItemIdentifier id);
};

}  // namespace QuorvaneFighter::Scripts::Helpers
