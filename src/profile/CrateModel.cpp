#include "profile/CrateModel.h"

namespace QuorvaneFighter::Scripts::Models::Data {

using platform::clock::DateTime;
using platform::clock::TimeSpan;

namespace {
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kTickBits = 0x3FFF'FFFF'FFFF'FFFFULL;
}  // namespace

std::int64_t CrateModel::DueTimeOfUtc(std::int64_t utcTicks) {
    // An instant just before the scale (a local time near year 1 east of UTC) wraps to the top
    // of the 62 bits, as the binary form has it.
    if (utcTicks < 0) utcTicks += static_cast<std::int64_t>(kUtcFlag);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & kTickBits) |
                                     kLocalFlag);
}

std::int64_t CrateModel::UtcOfDueTime(std::int64_t dueTime) {
    const auto bits = static_cast<std::uint64_t>(dueTime);
    auto ticks = static_cast<std::int64_t>(bits & kTickBits);
    if (bits & kLocalFlag) {
        if (ticks > static_cast<std::int64_t>(kUtcFlag) - platform::clock::kTicksPerDay)
            ticks -= static_cast<std::int64_t>(kUtcFlag);
        return ticks;
    }
    if (bits & kUtcFlag) return ticks;
    // Without a kind the ticks are a wall-clock reading of this device.
    return DateTime{ticks, platform::clock::DateTimeKind::Local}.ToUniversalTime().ticks;
}

TimeSpan CrateModel::Remaining() const {
    return TimeSpan::FromTicks(UtcOfDueTime(DueTime) - DateTime::UtcNow().ticks);
}

bool CrateModel::IsUnlocking() const {
    return IsUnlock && Remaining().TotalSeconds() > 0;
}

bool CrateModel::IsConfirmed(TimeSpan& span) const {
    if (!IsUnlock) return false;
    span = Remaining();
    return span.TotalSeconds() <= 0;
}

CrateModel& CrateModel::SetEmpty() {
    Type = Definition::Enums::CrateType::NONE;
    DueTime = 0;
    IsNew = false;
    IsUnlock = false;
    return *this;
}

}  // namespace QuorvaneFighter::Scripts::Models::Data
