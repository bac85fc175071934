// The numbers a running crate timer shows: the remaining text and the open-now price.
#include "screens/crates/CrateCountdown.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "profile/definitions/Const.h"

namespace qf::test {
namespace {

using platform::clock::TimeSpan;
using QuorvaneFighter::Scripts::Definition::Const;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::UI::CrateCountdown;

// Checks the crate timer's arithmetic without a scene, a profile or a running clock. A table case
// turns a fractional span into whole seconds with SecondsLeft and feeds that one number to both
// RemainingText and OpenNowPrice, so text and price are judged on the same second. The plain tests
// cover what the table leaves out: due and overdue spans, a price too large for int and the delay
// until the shown second changes.
struct ShownCase {
    const char* name;
    CrateType type;
    double secondsLeft;
    const char* text;
    int price;
};
void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.name;
}

class CrateCountdownShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(CrateCountdownShown, TextAndPriceFollowTheWholeSecondsLeft) {
    const ShownCase& c = GetParam();
    const long long seconds = CrateCountdown::SecondsLeft(TimeSpan::FromSeconds(c.secondsLeft));
    EXPECT_EQ(CrateCountdown::RemainingText(seconds), c.text);
    EXPECT_EQ(CrateCountdown::OpenNowPrice(seconds, Const::PresetCrateData().at(c.type)), c.price);
}

// Seconds round up, so 119.4 counts as 120. The price is the full price times the seconds left,
// divided by the timer's length plus one, rounded up: 180 of 181 seconds at 400 gems is 397.8, so
// 398.
INSTANTIATE_TEST_SUITE_P(
    Timers, CrateCountdownShown,
    ::testing::Values(
        ShownCase{"RareAtTheStart", CrateType::RARE, 120, "02:00", 60},
        ShownCase{"RareOneSecondIn", CrateType::RARE, 119, "01:59", 60},
        ShownCase{"RareAFractionIntoItsSecondStillShowsIt", CrateType::RARE, 119.4, "02:00", 60},
        ShownCase{"RareHalfWay", CrateType::RARE, 90, "01:30", 45},
        ShownCase{"RareLastSecond", CrateType::RARE, 1, "00:01", 1},
        ShownCase{"BasicAtTheStart", CrateType::BASIC, 60, "01:00", 5},
        ShownCase{"ExoticAtTheStartIsNotTheFullPrice", CrateType::EXOTIC, 180, "03:00", 398},
        ShownCase{"AnHourAndMoreShowsHoursAndMinutes", CrateType::EXOTIC, 3725, "1H 02M", 8233}));

TEST(CrateCountdown, ADueOrOverdueTimerHasNoSecondsLeft) {
    EXPECT_EQ(CrateCountdown::SecondsLeft(TimeSpan::FromSeconds(0)), 0);
    EXPECT_LE(CrateCountdown::SecondsLeft(TimeSpan::FromSeconds(-0.5)), 0);
    EXPECT_LE(CrateCountdown::SecondsLeft(TimeSpan::FromSeconds(-30)), 0);
    EXPECT_EQ(CrateCountdown::RemainingText(-30), "00:00");
}

TEST(CrateCountdown, ATimerAgesAwayCostsTheLargestPriceRatherThanOverflowing) {
    const auto& exotic = Const::PresetCrateData().at(CrateType::EXOTIC);
    // 4e12 * 400 / 181 is about 8.8e12, far beyond int, so the result must be capped before it is
    // narrowed.
    EXPECT_EQ(CrateCountdown::OpenNowPrice(4'000'000'000'000LL, exotic),
              std::numeric_limits<int>::max());
}

TEST(CrateCountdown, TheNextStepLandsWhereTheShownSecondChanges) {
    // A full 120 stays on show for one whole second, so the delay is 1 and not 0; 119.25 shows as
    // 120 until 119 is reached.
    EXPECT_FLOAT_EQ(CrateCountdown::UntilNextSecond(TimeSpan::FromSeconds(120)), 1.0f);
    EXPECT_NEAR(CrateCountdown::UntilNextSecond(TimeSpan::FromSeconds(119.25)), 0.25f, 1e-6);
}

}  // namespace
}  // namespace qf::test
