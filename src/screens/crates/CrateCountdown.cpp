/*
 * Static functions over a tick span, with no state of their own. The rounded-up seconds feed both
 * the text and the price, and the tick remainder tells how long those seconds stay valid.
 */
#include "screens/crates/CrateCountdown.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace QuorvaneFighter::Scripts::UI {

using platform::clock::kTicksPerSecond;

long long CrateCountdown::SecondsLeft(const platform::clock::TimeSpan& span) {
    if (span.ticks <= 0) return span.ticks / kTicksPerSecond;
    // Adding one tick less than a second makes the integer division round up: 1.2 s gives 2, while
    // exactly 2 s stays 2.
    return (span.ticks + kTicksPerSecond - 1) / kTicksPerSecond;
}

std::string CrateCountdown::RemainingText(long long secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    const long long hours = secondsLeft / 3600;
    // The whole hours drop out here: 3725 s is 62 minutes, leaving 2, so the text is "1H 02M".
    const long long minutes = secondsLeft / 60 % 60;
    const long long seconds = secondsLeft % 60;
    if (hours >= 1) return fmt::format("{0}H {1:02}M", hours, minutes);
    return fmt::format("{0:02}:{1:02}", minutes, seconds);
}

int CrateCountdown::OpenNowPrice(long long secondsLeft,
                                 const Definition::Const::CrateRewardPack& pack) {
    const double share = static_cast<double>(secondsLeft) / (pack.RequireDuration + 1.0);
    // A due time read from a damaged profile can lie ages away; the price stops at the largest.
    const double price = std::min(std::trunc(share * pack.PriceGem),
                                  static_cast<double>(std::numeric_limits<int>::max() - 1));
    // The cap above is one below the largest int, which leaves room for this + 1.
    return static_cast<int>(price) + 1;
}

float CrateCountdown::UntilNextSecond(const platform::clock::TimeSpan& span) {
    if (span.ticks <= 0) return 0.0f;
    std::int64_t into = span.ticks % kTicksPerSecond;
    // On a whole second the full second is still to run: 2.0 s waits 1, 1.2 s waits 0.2.
    if (into == 0) into = kTicksPerSecond;
    return static_cast<float>(static_cast<double>(into) / static_cast<double>(kTicksPerSecond));
}

}  // namespace QuorvaneFighter::Scripts::UI
