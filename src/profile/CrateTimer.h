#pragma once
// Starting a crate's unlock and the gem price of opening it at once.
#include <optional>

#include "profile/CrateModel.h"

namespace QuorvaneFighter::Scripts::Helpers {

struct CrateTimer {
    // Starts the timer of a locked crate and saves the list. Refused (false, logged) for an empty
    // slot, a slot already started, or while another slot is unlocking: one timer at a time.
    static bool StartUnlock(Models::Data::CrateModel& slot);
    // Gems to open now: the full price of a locked crate while another one unlocks, the
    // prorated price of an unlocking one, 0 for a ready one; nothing when only unlocking is
    // offered (or the slot is empty).
    static std::optional<int> OpenNowPrice(const Models::Data::CrateModel& slot);
};

}  // namespace QuorvaneFighter::Scripts::Helpers
