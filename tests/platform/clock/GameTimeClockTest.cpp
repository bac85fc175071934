// The wall clock of a scripted or --clock run: it starts where it is told and runs with game
// time, however fast the frames go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/clock/GameTimeClock.h"

namespace {

using platform::clock::DateTime;
using platform::clock::GameTimeClock;
using platform::clock::kTicksPerHour;
using platform::clock::kTicksPerSecond;
using platform::clock::LocalToUtcTicks;
using platform::clock::ParseIsoDateTime;

constexpr std::int64_t kStart = 639'040'320'000'000'000;  // 2026-01-15 00:00 UTC

TEST(GameTimeClock, RunsWithGameTimeFromWhereItWasSet) {
    double game = 100.0;  // the game has been running before the clock is made
    GameTimeClock clock(kStart, [&game] { return game; });
    EXPECT_EQ(clock.UtcNowTicks(), kStart);
    game += 90.0;  // ninety seconds of frames, however fast they ran
    EXPECT_EQ(clock.UtcNowTicks(), kStart + 90 * kTicksPerSecond);

    clock.Advance(kTicksPerHour);
    EXPECT_EQ(clock.UtcNowTicks(), kStart + 90 * kTicksPerSecond + kTicksPerHour);
    game += 1.5;
    EXPECT_EQ(clock.UtcNowTicks(), kStart + 915 * kTicksPerSecond / 10 + kTicksPerHour);

    clock.Set(kStart - kTicksPerHour);
    EXPECT_EQ(clock.UtcNowTicks(), kStart - kTicksPerHour)
        << "set to the instant, at this game time";
    game += 2.0;
    EXPECT_EQ(clock.UtcNowTicks(), kStart - kTicksPerHour + 2 * kTicksPerSecond);
}

TEST(GameTimeClock, ReadsIsoDatesAndRefusesImpossibleOnes) {
    EXPECT_EQ(ParseIsoDateTime("2024-02-29T23:59:59"),
              DateTime::FromCivil(2024, 2, 29, 23, 59, 59).ticks);
    EXPECT_EQ(ParseIsoDateTime("0001-01-01T00:00:00"), 0);
    for (const char* bad :
         {"2025-02-29T10:00:00", "2026-13-01T10:00:00", "2026-04-31T10:00:00",
          "2026-01-01T24:00:00", "2026-01-01T10:60:00", "2026-01-01 10:00:00", "2026-1-01T10:00:00",
          "2026-01-01T10:00", "0000-01-01T00:00:00", "2026-01-01T10:00:0x", ""}) {
        EXPECT_FALSE(ParseIsoDateTime(bad)) << bad;
    }
}

// The time zone is the system's: local times go to UTC by its offset, daylight saving included.
TEST(GameTimeClock, LocalTimesBecomeTheUtcInstantTheyName) {
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    // A rule written out, so no zone database is needed: Central European Time.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const std::int64_t winter = DateTime::FromCivil(2026, 1, 15, 9, 0, 0).ticks;
    const std::int64_t summer = DateTime::FromCivil(2026, 7, 15, 9, 0, 0).ticks;
    EXPECT_EQ(LocalToUtcTicks(winter), winter - 1 * kTicksPerHour);
    EXPECT_EQ(LocalToUtcTicks(summer), summer - 2 * kTicksPerHour);
    GameTimeClock clock(LocalToUtcTicks(summer), [] { return 0.0; });
    EXPECT_EQ(clock.UtcNowTicks() + clock.LocalOffsetTicks(clock.UtcNowTicks()), summer)
        << "the local reading is the time that was set";
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
