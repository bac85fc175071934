#pragma once
// Dates on a 100-nanosecond tick scale from 0001-01-01, spans between them, the 64-bit binary
// form that stores them, and the invariant text form ("MM/dd/yyyy HH:mm:ss").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/Clock.h"

namespace platform::clock {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// 9999-12-31 23:59:59.9999999.
inline constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

struct TimeSpan {
    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromTicks(std::int64_t t) { return TimeSpan{t}; }

    // Components truncate toward zero, so a negative span has negative components.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    double TotalSeconds() const {
        return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A wall-clock reading; `ticks` are in the time of `kind` (local ticks for a local time).
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Local now and UTC now from the current clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    DateTime AddTicks(std::int64_t t) const { return {ticks + t, kind}; }
    DateTime AddSeconds(double seconds) const {
        return AddTicks(TimeSpan::FromSeconds(seconds).ticks);
    }
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Bits 0-61: the instant in UTC ticks for a local time (the ticks as they are otherwise);
    // bit 62 marks UTC, bit 63 local. A local time is thereby fixed as an instant: reading it
    // back in another zone gives that zone's local time of the same instant.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }

    // Invariant culture: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // The same form; the result is a local time. Nothing on text that is not a valid date.
    static std::optional<DateTime> Parse(std::string_view text);

    // Differences and comparisons on the tick count, as the wall clock shows it.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }
    friend DateTime operator+(const DateTime& a, TimeSpan s) { return a.AddTicks(s.ticks); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

}  // namespace platform::clock
