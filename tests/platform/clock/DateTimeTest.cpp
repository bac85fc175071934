/*
 * Pins down how dates, their text and binary forms, and time spans are computed in ticks. Tests
 * that depend on the current time or the zone build a HeadlessWorld with a chosen start and
 * offset, and DateTime reads its clock from there. The world therefore has to exist before Now,
 * UtcNow or a local binary conversion is used. Moving that clock or its offset changes what later
 * calls return.
 */
#include "platform/clock/DateTime.h"

#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::clock::DateTime;
using platform::clock::DateTimeKind;
using platform::clock::kTicksPerHour;
using platform::clock::kTicksPerSecond;
using platform::clock::TimeSpan;

TEST(DateTime, CivilDatesMapToTicksFromYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
    // 719,162 days lie between the two dates, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, 621'355'968'000'000'000);
    // The test world starts at midnight of this day.
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 15).ticks, kDefaultUtcTicks);
    const DateTime leap = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    // Two seconds after 23:59:58 on 29 February is 1 March.
    EXPECT_EQ(leap.AddSeconds(2).Day(), 1);
}

TEST(DateTime, InvariantTextRoundTrips) {
    const DateTime d = DateTime::FromCivil(2026, 3, 7, 9, 5, 1, DateTimeKind::Local);
    EXPECT_EQ(d.ToString(), "03/07/2026 09:05:01");
    EXPECT_EQ(DateTime::Parse("03/07/2026 09:05:01")->ticks, d.ticks);
    // Parsing accepts a month, day or hour without its leading zero, although ToString writes two
    // digits.
    EXPECT_EQ(DateTime::Parse("3/7/2026 9:05:01")->ticks, d.ticks);
}

TEST(DateTime, TextThatIsNoDateDoesNotParse) {
    // Each text breaks one rule, among them a month of 13, 29 February outside a leap year, hour
    // 24, minute 60, a two-digit year, a missing time and trailing text.
    for (const char* text :
         {"", "13/01/2026 00:00:00", "02/30/2026 00:00:00", "02/29/2025 00:00:00",
          "01/01/2026 24:00:00", "01/01/26 00:00:00", "01/01/2026", "01/01/2026 00:00:00 PM",
          "2026-01-01 00:00:00", "01/01/2026 00:60:00"}) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
}

TEST(DateTime, NowIsLocalTimeOfTheClock) {
    HeadlessWorld::Options options;
    options.localOffsetTicks = 7 * kTicksPerHour;
    HeadlessWorld world(options);
    EXPECT_EQ(DateTime::Now().ticks, kDefaultUtcTicks + 7 * kTicksPerHour);
    EXPECT_EQ(DateTime::UtcNow().ticks, kDefaultUtcTicks);
    // Local time was 07:00:00, so ninety seconds later it reads 07:01:30.
    world.Clock().Advance(90 * kTicksPerSecond);
    EXPECT_EQ(DateTime::Now().Minute(), 1);
    EXPECT_EQ(DateTime::Now().Second(), 30);
}

TEST(DateTime, BinaryFormOfALocalTimeKeepsTheInstantAcrossAZoneChange) {
    HeadlessWorld::Options options;
    options.localOffsetTicks = 7 * kTicksPerHour;
    HeadlessWorld world(options);
    const DateTime due = DateTime::Now().AddSeconds(180);
    const std::int64_t binary = due.ToBinary();
    EXPECT_LT(binary, 0) << "the local-time bit is the sign bit";
    // The mask drops the top two bits, which hold the kind. What remains is the UTC time, not the
    // local ticks.
    EXPECT_EQ(static_cast<std::uint64_t>(binary) & 0x3FFF'FFFF'FFFF'FFFFULL,
              static_cast<std::uint64_t>(kDefaultUtcTicks + 180 * kTicksPerSecond));
    EXPECT_EQ(DateTime::FromBinary(binary).ticks, due.ticks);

    world.Clock().SetOffset(-5 * kTicksPerHour);
    const DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back.kind, DateTimeKind::Local);
    // The instant is 00:03 UTC, which five hours behind UTC reads 19:03 on the day before.
    EXPECT_EQ(back.ticks, kDefaultUtcTicks + 180 * kTicksPerSecond - 5 * kTicksPerHour);
    // Now() has moved to the new zone as well, so the wait is still 180 seconds.
    EXPECT_EQ((back - DateTime::Now()).TotalSeconds(), 180.0);
}

TEST(DateTime, BinaryFormOfUtcAndUnspecifiedTimes) {
    const DateTime utc{kDefaultUtcTicks, DateTimeKind::Utc};
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).ticks, utc.ticks);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).kind, DateTimeKind::Utc);
    const DateTime plain{12345, DateTimeKind::Unspecified};
    // A time of unspecified kind is stored as its bare ticks, with no kind bits set.
    EXPECT_EQ(plain.ToBinary(), 12345);
    EXPECT_EQ(DateTime::FromBinary(0).ticks, 0);
}

TEST(DateTime, LocalTimesNextToYearOneSurviveTheBinaryForm) {
    HeadlessWorld::Options options;
    options.utcTicks = 0;
    options.localOffsetTicks = 2 * kTicksPerHour;
    HeadlessWorld world(options);
    // One o'clock local time at an offset of two hours gives negative UTC ticks, which the binary
    // form must still carry.
    const DateTime early{kTicksPerHour, DateTimeKind::Local};  // an hour before year one in UTC
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).ticks, early.ticks);
}

TEST(TimeSpan, ComponentsAndTotals) {
    struct Case {
        double seconds;
        int hours, minutes, secs;
    };
    // Components are cut toward zero and leave out larger units: 179.5 s is 2 min 59 s, 90061 s is
    // a day plus 1:01:01 so its hours are 1, and -61 s gives -1 and -1.
    const Case cases[] = {
        {60, 0, 1, 0}, {179.5, 0, 2, 59}, {3600, 1, 0, 0}, {90061, 1, 1, 1}, {-61, 0, -1, -1}};
    for (const Case& c : cases) {
        const TimeSpan s = TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(s.Hours(), c.hours) << c.seconds;
        EXPECT_EQ(s.Minutes(), c.minutes) << c.seconds;
        EXPECT_EQ(s.Seconds(), c.secs) << c.seconds;
        EXPECT_DOUBLE_EQ(s.TotalSeconds(), c.seconds);
    }
}

}  // namespace
}  // namespace qf::test
