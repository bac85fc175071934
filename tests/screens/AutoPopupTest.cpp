// The popup that opens by itself on the home, and the daily reward's calendar behind it.
#include "screens/AutoPopup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qf::test {
namespace {

using platform::clock::DateTime;
using QuorvaneFighter::Scripts::UI::AutoPopup;
using QuorvaneFighter::Scripts::UI::AutoPopupInputs;
using QuorvaneFighter::Scripts::UI::ChooseAutoPopup;
using QuorvaneFighter::Scripts::UI::IsDailyRewardDue;

// The inputs are filled by position, so a reordered field in AutoPopupInputs would change what
// each row means, and could still compile.
struct PopupCase {
    const char* name;
    AutoPopupInputs in;
    AutoPopup expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PopupCase; without it a failure would print the case as raw bytes.
void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoPopupChoice : public ::testing::TestWithParam<PopupCase> {};

TEST_P(AutoPopupChoice, PicksTheFirstPopupThatApplies) {
    EXPECT_EQ(ChooseAutoPopup(GetParam().in), GetParam().expected);
}

// Rows sit on both sides of each limit: with three wins, stage 14 gives Rate and 15 gives None,
// while two wins at stage 5 give None. The second row meets both conditions, which fixes the order
// of precedence. The row names become test names, so they must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(
    Home, AutoPopupChoice,
    ::testing::Values(
        PopupCase{"DailyRewardDue", {true, false, 3, 0}, AutoPopup::DailyReward},
        PopupCase{
            "DailyRewardWinsOverTheRatingPrompt", {true, false, 3, 5}, AutoPopup::DailyReward},
        PopupCase{"ThreeWinsEarlyAndNotRated", {false, false, 14, 3}, AutoPopup::Rate},
        PopupCase{"TwoWinsAreNotEnough", {false, false, 5, 2}, AutoPopup::None},
        PopupCase{"StageFifteenIsPastTheRatingPrompt", {false, false, 15, 3}, AutoPopup::None},
        PopupCase{"AlreadyRated", {false, true, 2, 9}, AutoPopup::None},
        PopupCase{"NothingDue", {false, false, 0, 0}, AutoPopup::None}),
    [](const auto& info) { return std::string(info.param.name); });

// The last claim is kept as text, so unreadable input can be a case too, and the current time is a
// fixed value, so no result depends on the day the test runs.
struct DayCase {
    const char* name;
    int dayCount;
    const char* lastClaim;
    DateTime now;
    bool due;
};

void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyRewardCalendar : public ::testing::TestWithParam<DayCase> {};

TEST_P(DailyRewardCalendar, AllowsOneClaimPerCalendarDay) {
    const DayCase& c = GetParam();
    EXPECT_EQ(IsDailyRewardDue(c.dayCount, c.lastClaim, c.now), c.due);
}

// Dates decide, not elapsed hours: 23:59 to 00:00 is one minute yet due, while 00:05 to 23:59 on
// one day is not. January 31 to February 1 would fail if only day numbers were compared. June 2026
// against January 2027 has the later month but the earlier year, so it is not due. A count of
// seven refuses whatever the date.
INSTANTIATE_TEST_SUITE_P(
    Home, DailyRewardCalendar,
    ::testing::Values(
        DayCase{"NeverClaimed", 0, "", DateTime::FromCivil(2026, 3, 1, 9), true},
        DayCase{"UnreadableLastClaimCountsAsNone", 2, "yesterday", DateTime::FromCivil(2026, 3, 1),
                true},
        DayCase{"SameDayLater", 1, "03/01/2026 00:05:00", DateTime::FromCivil(2026, 3, 1, 23, 59),
                false},
        DayCase{"JustAfterMidnight", 1, "03/01/2026 23:59:00",
                DateTime::FromCivil(2026, 3, 2, 0, 0), true},
        DayCase{"NextMonth", 3, "01/31/2026 12:00:00", DateTime::FromCivil(2026, 2, 1, 8), true},
        DayCase{"NewYear", 3, "12/31/2026 22:00:00", DateTime::FromCivil(2027, 1, 1, 1), true},
        DayCase{"ClockPutBackAYearWithALaterMonth", 3, "01/10/2027 10:00:00",
                DateTime::FromCivil(2026, 6, 1), false},
        DayCase{"AllSevenClaimed", 7, "03/01/2026 10:00:00", DateTime::FromCivil(2026, 4, 1),
                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
