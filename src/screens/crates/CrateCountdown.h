#pragma once
// The arithmetic of a running crate timer as the row and the popup show it: the whole seconds
// left, their text and the gem price of opening at once. Seconds are rounded up, so a timer shows
// "02:00" for its whole first second and reaches "00:00" only when the crate is due.
#include <string>

#include "platform/clock/DateTime.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Scripts::UI {

struct CrateCountdown {
    // Whole seconds left, rounded up; 0 or less once due.
    static long long SecondsLeft(const platform::clock::TimeSpan& span);
    // "{0}H {1:d2}M" from an hour on, else "{0:d2}:{1:d2}" (minutes and seconds).
    static std::string RemainingText(long long secondsLeft);
    // seconds ÷ (duration + 1) × full price, truncated, plus 1: the full price at the start,
    // 1 gem near the end.
    static int OpenNowPrice(long long secondsLeft, const Definition::Const::CrateRewardPack& pack);
    // Game seconds until the shown second changes (at most 1).
    static float UntilNextSecond(const platform::clock::TimeSpan& span);
};

}  // namespace QuorvaneFighter::Scripts::UI
