/*
 * Converts tick counts to and from calendar fields, time zones, a packed 64-bit value and text.
 * Parse checks its fields and passes them to FromCivil, which counts days through DaysFromCivil;
 * the date getters and ToString go back through CivilOf. Zone conversions ask the current clock
 * for offsets, so their results change when another clock is installed. ToBinary and FromBinary
 * build on those conversions for local times.
 */
#include "platform/clock/DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform::clock {
namespace {

constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcMask = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the classic era arithmetic).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too, so that yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: March 1 gives 0 and January 1 gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based years in 400-year eras of 146097 days.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; otherwise the last days of some years would
    // land in the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March here, so 10 becomes January, and the year returned below goes up by one for
    // January and February.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down to whole days, so tick -1 belongs to the day before 0001-01-01, not to that day.
Civil CivilOf(std::int64_t ticks) {
    const std::int64_t days =
        ticks >= 0 ? ticks / kTicksPerDay : (ticks - kTicksPerDay + 1) / kTicksPerDay;
    return CivilFromDays(days - kUnixEpochDays);
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan{
        static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)))};
}

DateTime DateTime::UtcNow() {
    return {Current().UtcNowTicks(), DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    // Read once, so the offset belongs to the very instant it is added to.
    const std::int64_t utc = Current().UtcNowTicks();
    return {utc + Current().LocalOffsetTicks(utc), DateTimeKind::Local};
}

// Does not check ranges; Parse does that before calling.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDays;
    return {days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                second * kTicksPerSecond,
            kind};
}

// An unspecified time is treated as local here, whereas ToLocalTime treats it as UTC.
DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset of a local reading is that of the instant it names; one refinement step finds
    // it also next to a change of offset.
    const IClock& c = Current();
    // The first guess looks up the offset as if the local ticks were UTC. At UTC+2, 12:00 local
    // gives 10:00, and the second lookup uses the offset in force at 10:00.
    std::int64_t utc = ticks - c.LocalOffsetTicks(ticks);
    utc = ticks - c.LocalOffsetTicks(utc);
    return {utc, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return {ticks + Current().LocalOffsetTicks(ticks), DateTimeKind::Local};
}

std::int64_t DateTime::ToBinary() const {
    switch (kind) {
        case DateTimeKind::Local: {
            std::int64_t utc = ToUniversalTime().ticks;
            // A local time just after 0001-01-01 in a zone east of UTC falls before the scale:
            // it wraps to the top of the 62-bit range and is unwrapped on reading.
            if (utc < 0) utc += static_cast<std::int64_t>(kUtcMask);
            // Masking keeps the ticks out of the two kind bits.
            return static_cast<std::int64_t>((static_cast<std::uint64_t>(utc) & kTicksMask) |
                                             kLocalMask);
        }
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) |
                                             kUtcMask);
        case DateTimeKind::Unspecified:
            break;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) & kTicksMask);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t t = static_cast<std::int64_t>(bits & kTicksMask);
    if (bits & kLocalMask) {
        // Undoes the wrap: 2^62 minus one hour becomes minus one hour. The last valid date lies
        // far below this threshold, so no real date is caught.
        if (t > static_cast<std::int64_t>(kUtcMask) - kTicksPerDay)
            t -= static_cast<std::int64_t>(kUtcMask);
        return DateTime{t, DateTimeKind::Utc}.ToLocalTime();
    }
    return {t, (bits & kUtcMask) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

int DateTime::Year() const {
    return CivilOf(ticks).year;
}
int DateTime::Month() const {
    return CivilOf(ticks).month;
}
int DateTime::Day() const {
    return CivilOf(ticks).day;
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks);
    char buf[64];  // room for any int the compiler cannot rule out
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(),
                  Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int fields[6] = {};
    // MM/dd/yyyy HH:mm:ss; one or two digits are accepted for every part but the year.
    static constexpr char kSeparators[] = {'/', '/', ' ', ':', ':', '\0'};
    std::size_t pos = 0;
    for (int f = 0; f < 6; ++f) {
        const std::size_t start = pos;
        int value = 0;
        // Stopping at four digits keeps value small; a five-digit year then fails on its
        // separator.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 4) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        const std::size_t digits = pos - start;
        if (digits == 0 || (f == 2 ? digits != 4 : digits > 2)) return std::nullopt;
        fields[f] = value;
        if (f < 5) {
            if (pos >= text.size() || text[pos] != kSeparators[f]) return std::nullopt;
            ++pos;
        }
    }
    // Trailing text, even a space, is refused.
    if (pos != text.size()) return std::nullopt;
    const int month = fields[0], day = fields[1], year = fields[2];
    // The month is tested before DaysInMonth uses it as an index. 02/29/2024 passes, 02/29/2023
    // does not.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (fields[3] > 23 || fields[4] > 59 || fields[5] > 59) return std::nullopt;
    return FromCivil(year, month, day, fields[3], fields[4], fields[5], DateTimeKind::Local);
}

}  // namespace platform::clock
