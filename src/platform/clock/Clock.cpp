/*
 * Holds the one process-wide clock behind Current and reads system time and zone offsets as ticks.
 */
#include "platform/clock/Clock.h"

#include <chrono>
#include <ctime>

namespace platform::clock {
namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::shared_ptr<IClock>& Slot() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

std::int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + ns / 100;
}

std::int64_t SystemClock::LocalOffsetTicks(std::int64_t utcTicks) const {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// The reference lasts only while that clock is owned, so don't keep it across SetCurrent or
// ResetToSystem. The slot must not be null, since it is dereferenced here.
IClock& Current() {
    return *Slot();
}
void SetCurrent(std::shared_ptr<IClock> clock) {
    Slot() = std::move(clock);
}
void ResetToSystem() {
    Slot() = std::make_shared<SystemClock>();
}

}  // namespace platform::clock
