/*
 * Starts crate timers and prices skipping them. A timer is just the due instant stored in the
 * slot, so nothing has to run while it elapses.
 */
#include "profile/CrateTimer.h"

#include <cmath>

#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Scripts::Helpers {

using Definition::Const;
using Definition::Enums::CrateType;
using platform::clock::DateTime;

bool CrateTimer::StartUnlock(Models::Data::CrateModel& slot) {
    if (slot.Type == CrateType::NONE || slot.IsUnlock) {
        platform::Debug::LogWarning(
            "A crate unlock was asked for a slot that is empty or already started");
        return false;
    }
    // Slots are told apart by address, so `slot` must be an element of the store's crate list, not
    // a copy; SaveCrate writes that list too.
    if (DataManager::HasOtherCrateUnlocking(&slot)) {
        platform::Debug::LogWarning("A crate unlock was asked while another crate is unlocking");
        return false;
    }
    const double duration = Const::PresetCrateData().at(slot.Type).RequireDuration;
    slot.DueTime =
        Models::Data::CrateModel::DueTimeOfUtc(DateTime::UtcNow().AddSeconds(duration).ticks);
    slot.IsUnlock = true;
    DataManager::SaveCrate();
    return true;
}

std::optional<int> CrateTimer::OpenNowPrice(const Models::Data::CrateModel& slot) {
    auto pack = Const::PresetCrateData().find(slot.Type);
    if (pack == Const::PresetCrateData().end()) return std::nullopt;
    if (!slot.IsUnlock) {
        if (!DataManager::HasOtherCrateUnlocking(&slot)) return std::nullopt;
        return pack->second.PriceGem;
    }
    platform::clock::TimeSpan remaining;
    if (slot.IsConfirmed(remaining)) return 0;
    // The extra second keeps the share below 1 until the timer runs out, so the price stays
    // between 1 and PriceGem. With 3600 seconds and 50 gems, 1800 left cost 24 + 1 = 25.
    const double share = remaining.TotalSeconds() / (pack->second.RequireDuration + 1.0);
    return static_cast<int>(std::floor(share * pack->second.PriceGem)) + 1;
}

}  // namespace QuorvaneFighter::Scripts::Helpers
