// The calendar: which day is due on which date, what a claim grants, and that a claim is recorded
// before it pays and is never paid twice.
#include "screens/PopupDailyReward.h"

#include <gmock/gmock.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PopupsFixture.h"
#include "platform/prefs/PreferenceStore.h"

namespace qf::test {
namespace {

using platform::prefs::Prefs;
using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::Models::Data::RewardedModelPtr;
using QuorvaneFighter::Scripts::UI::PopupDailyReward;

// A local wall-clock time without a zone. Months and days count from 1, as in the stored date
// texts.
struct Civil {
    int year, month, day, hour, minute;
};

struct DueCase {
    const char* name;
    // The number of days already claimed, written to the store as it stands, including values
    // outside 0 to 7.
    int storedCount;
    const char* storedTime;  // nullptr: no key
    Civil now;
    int zoneHours;  // local offset from UTC
    bool due;
};
void PrintTo(const DueCase& c, std::ostream* out) {
    *out << c.name;
}

class DailyRewardDue : public PopupsFixture, public ::testing::WithParamInterface<DueCase> {};

// Writes the stored state straight to the preferences and asks the static IsNewDay, so no scene or
// popup is needed.
TEST_P(DailyRewardDue, ADayIsDueWhenTodaysLocalDateDiffersFromTheLastClaim) {
    const DueCase& c = GetParam();
    world.Clock().SetOffset(c.zoneHours * platform::clock::kTicksPerHour);
    SetLocalNow(c.now.year, c.now.month, c.now.day, c.now.hour, c.now.minute);
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, c.storedCount);
    // With nullptr the key is left out altogether, which is a different state from a stored but
    // unreadable text.
    if (c.storedTime) Prefs::SetString(PopupDailyReward::LAST_TIME, c.storedTime);

    EXPECT_EQ(PopupDailyReward::IsNewDay(), c.due);
    // The raw count is compared, so asking must not write a corrected value back either: -3 and 12
    // stay as they were stored.
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), c.storedCount)
        << "asking changes nothing";
}

// Dates are compared, not elapsed hours: one minute across midnight is due, almost 24 hours within
// a day is not. The whole date counts, since 03/15 against 02/15 and 2027 against 2026 share a day
// number. Any difference is enough, even a clock set back. With offset 5, 01:00 on the 16th is
// 20:00 UTC on the 15th, yet it is due by the local date. Seven or more claims end the calendar
// whatever the date says.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyRewardDue,
    ::testing::Values(
        DueCase{"FirstStartWithoutAClaim", 0, nullptr, {2026, 1, 15, 9, 0}, 0, true},
        DueCase{"SameDayOneMinuteBeforeMidnight",
                1,
                "01/15/2026 00:01:00",
                {2026, 1, 15, 23, 59},
                0,
                false},
        DueCase{"TheMinuteAfterMidnight", 1, "01/15/2026 23:59:00", {2026, 1, 16, 0, 0}, 0, true},
        DueCase{
            "FromTheEndOfJanuaryToFebruary", 2, "01/31/2026 20:00:00", {2026, 2, 1, 8, 0}, 0, true},
        DueCase{"FromNewYearsEveToNewYear", 3, "12/31/2026 23:30:00", {2027, 1, 1, 0, 10}, 0, true},
        DueCase{"ClockSetBackToAnEarlierMonth",
                2,
                "03/10/2026 10:00:00",
                {2026, 2, 15, 10, 0},
                0,
                true},
        DueCase{"ClockPutRightAfterRunningAheadOneMonth",
                2,
                "03/15/2026 10:00:00",
                {2026, 2, 15, 10, 0},
                0,
                true},
        DueCase{"ClockPutRightAfterRunningAheadOneYear",
                2,
                "01/15/2027 10:00:00",
                {2026, 1, 15, 18, 0},
                0,
                true},
        DueCase{"LocalDateNotUtcDate", 1, "01/15/2026 22:00:00", {2026, 1, 16, 1, 0}, 5, true},
        DueCase{"UnreadableTimeCountsAsDue", 3, "the fifteenth", {2026, 1, 15, 12, 0}, 0, true},
        DueCase{"AllSevenClaimed", 7, "01/01/2026 10:00:00", {2026, 6, 1, 10, 0}, 0, false},
        DueCase{"CountAboveSevenIsAllClaimed", 12, nullptr, {2026, 6, 1, 10, 0}, 0, false},
        DueCase{"NegativeCountStillWaitsForTheNextDay",
                -3,
                "01/15/2026 08:00:00",
                {2026, 1, 15, 20, 0},
                0,
                false}));

// The tests put any earlier claims into the preferences first and then call Open, because the
// popup takes its day count from there when it loads.
class DailyRewardClaim : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // Fixes the local time at a known moment, so the recorded claim text can be compared
        // exactly.
        SetLocalNow(2026, 1, 15, 10, 0);
    }
    // Builds the home scene, connects the summary handler, loads the stored state and waits out
    // the fade-in, in that order. The returned popup is ready to be claimed. Preferences written
    // after this call are not what the popup loaded.
    PopupDailyReward& Open() {
        BuildHome();
        PopupDailyReward* popup =
            Popup<PopupDailyReward>(QuorvaneFighter::Scenes::kDailyRewardName);
        EXPECT_NE(popup, nullptr);
        // Each claim's cards are added as one entry, so the size of summaries counts the claims
        // and an inner size counts the cards of one claim.
        popup->SetHandleRewarded(
            [this](std::vector<RewardedModelPtr> cards) { summaries.push_back(std::move(cards)); });
        popup->LoadData();
        world.StepSeconds(0.6f);  // the fade-in
        return *popup;
    }
    DataManager& Data() { return *DataManager::Singleton(); }

    std::vector<std::vector<RewardedModelPtr>> summaries;
};

TEST_F(DailyRewardClaim, FirstClaimGivesTenGoldShowsTheSummaryAndRecordsToday) {
    PopupDailyReward& popup = Open();
    const int gold = Data().Gold();
    ASSERT_TRUE(popup.Components()[0].AvailableNow.Get()->ActiveSelf());
    EXPECT_EQ(popup.Components()[0].txtGold.Get()->text(), "10");

    ASSERT_TRUE(world.Tap("btnClaim"));

    EXPECT_EQ(Data().Gold(), gold + 10);
    ASSERT_EQ(summaries.size(), 1u);
    ASSERT_EQ(summaries[0].size(), 1u);
    EXPECT_EQ(summaries[0][0]->Type, RewardType::GOLD);
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), 1);
    // The local time of the claim as month/day/year, the same form in which IsNewDay reads it
    // back.
    EXPECT_EQ(Prefs::GetString(PopupDailyReward::LAST_TIME), "01/15/2026 10:00:00");
    EXPECT_FALSE(PopupDailyReward::IsNewDay());
    EXPECT_FALSE(popup.gameObject().ActiveSelf()) << "the popup hides at once";
}

// Whatever grants the day (here the gold event) already finds the day recorded, and the whole
// claim is on disk when the claim returns, so a crash at any point cannot offer it again.
TEST_F(DailyRewardClaim, TheDayIsRecordedBeforeItPaysAndCommittedWithThePayment) {
    PopupDailyReward& popup = Open();
    // Both start at the opposite of what is expected, so the test also fails if the gold event
    // does not fire at all.
    int countSeenByTheGrant = -1;
    bool dueSeenByTheGrant = true;
    // The handler runs in the middle of the claim, at the moment the gold changes, which is the
    // only way to see the order of recording and paying from outside.
    Data().EventSetGold.Subscribe([&](int) {
        countSeenByTheGrant = Prefs::GetInt(PopupDailyReward::DAY_COUNT);
        dueSeenByTheGrant = PopupDailyReward::IsNewDay();
    });
    const int gold = Data().Gold();

    popup.ClaimOnClicked();

    EXPECT_EQ(countSeenByTheGrant, 1);
    EXPECT_FALSE(dueSeenByTheGrant);
    // Checked before the restart: nothing may be left waiting to be written, or a crash right now
    // would lose part of the claim.
    EXPECT_EQ(store().PendingCount(), 0u) << "one commit right after the grant";

    Restart();  // as after a crash: only what reached the file is left
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), 1);
    EXPECT_EQ(DataManager::Singleton()->Gold(), gold + 10);
    EXPECT_FALSE(PopupDailyReward::IsNewDay());
}

TEST_F(DailyRewardClaim, ADoubleTapClaimsOnce) {
    PopupDailyReward& popup = Open();
    const int gold = Data().Gold();
    popup.ClaimOnClicked();
    // Calls the method directly, so it gets through although the first claim has already hidden
    // the popup and its button. The popup itself has to refuse the second claim.
    popup.ClaimOnClicked();
    EXPECT_EQ(Data().Gold(), gold + 10);
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), 1);
    EXPECT_EQ(summaries.size(), 1u);
}

TEST_F(DailyRewardClaim, AStoredCountAboveSevenIsClampedAndClaimsNothing) {
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, 40);
    PopupDailyReward& popup = Open();
    EXPECT_EQ(popup.DayCount(), 7);
    // Clamping 40 to 7 marks each day as collected and leaves none available, so there is also no
    // day index past the end of the calendar.
    for (const auto& day : popup.Components()) {
        EXPECT_TRUE(day.Collected.Get()->ActiveSelf());
        EXPECT_FALSE(day.AvailableNow.Get()->ActiveSelf());
    }
    const int gold = Data().Gold();
    popup.ClaimOnClicked();
    EXPECT_EQ(Data().Gold(), gold);
    EXPECT_TRUE(summaries.empty());
}

TEST_F(DailyRewardClaim, ANegativeStoredCountStartsTheCalendarAtDayOne) {
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, -5);
    PopupDailyReward& popup = Open();
    EXPECT_EQ(popup.DayCount(), 0);
    EXPECT_TRUE(popup.Components()[0].AvailableNow.Get()->ActiveSelf());
    popup.ClaimOnClicked();
    // The count was raised to 0 before the claim was added. Counting on from the stored -5 would
    // have given -4.
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), 1);
}

TEST_F(DailyRewardClaim, ShowingMarksTheClaimedDaysAndToday) {
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, 2);
    PopupDailyReward& popup = Open();
    // With two days claimed, indexes 0 and 1 are collected, index 2 is today, and the later days
    // carry neither mark.
    for (int j = 0; j < PopupDailyReward::kDays; ++j) {
        EXPECT_EQ(popup.Components()[j].Collected.Get()->ActiveSelf(), j < 2) << "day " << j + 1;
        EXPECT_EQ(popup.Components()[j].AvailableNow.Get()->ActiveSelf(), j == 2)
            << "day " << j + 1;
    }
    // The scene names its days from 1, so Day_3 is the entry at index 2.
    auto* title = canvas->Find("DailyReward/Container/Day_3/txtDay")
                      ->gameObject()
                      .GetComponent<platform::ui::Text>();
    EXPECT_EQ(title->text(), "第3天");
}

TEST_F(DailyRewardClaim, DayThreeGivesTenFragmentsOfItsGunAsAnItemCard) {
    // Two claimed days make the third one the next to pay; no last time is stored, so it is due
    // now.
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, 2);
    PopupDailyReward& popup = Open();
    popup.ClaimOnClicked();

    ASSERT_EQ(summaries.size(), 1u);
    ASSERT_EQ(summaries[0].size(), 1u);
    const RewardedModelPtr& card = summaries[0][0];
    EXPECT_EQ(card->Type, RewardType::COMMON_CARD);
    EXPECT_EQ(card->GetMatchId(), ItemIdentifier::Gun009);
    EXPECT_EQ(card->Amount, 10);
    EXPECT_EQ(card->GetMatchName(), "ITEM Gun009");
    // The card is filled from the record as it stands after the grant, so its fragment count must
    // agree with the stored one and not with the count before.
    EXPECT_EQ(card->GetFragmentReceipt(), Data().Item(ItemIdentifier::Gun009).Ticket);
    EXPECT_GT(card->GetFragmentRequire(), 0);
    // The synthetic table unlocks an item at ten fragments.
    EXPECT_TRUE(card->IsNewItem());
    EXPECT_TRUE(Data().Item(ItemIdentifier::Gun009).IsUnlocked);
}

TEST_F(DailyRewardClaim, AnUnreadableLastTimeIsKeptAsideWhenTheClaimReplacesIt) {
    Prefs::SetString(PopupDailyReward::LAST_TIME, "yesterday-ish");
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, 1);
    PopupDailyReward& popup = Open();
    EXPECT_EQ(popup.DayCount(), 1) << "an unreadable date leaves the count alone";
    // An unreadable time counts as due, so this claim goes through and overwrites the text with a
    // proper date.
    popup.ClaimOnClicked();
    // The old text is moved to a second key, the original name with ".unreadable" added, so the
    // overwrite does not lose it.
    EXPECT_EQ(Prefs::GetString(std::string(PopupDailyReward::LAST_TIME) + ".unreadable"),
              "yesterday-ish");
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), 2);
}

// Seven runs on seven days across a month end and a year end: every package once, in order, and
// no popup on the eighth day.
TEST_F(DailyRewardClaim, SevenDaysAcrossTheYearEndPayTheWholeCalendarOnce) {
    // Open is not used here because it would build the home scene again; this test keeps one scene
    // and loads the popup anew for each day.
    BuildHome();
    // Connected once before the loop. It has to survive each load and claim, or fewer than seven
    // summaries would arrive.
    Popup<PopupDailyReward>(QuorvaneFighter::Scenes::kDailyRewardName)
        ->SetHandleRewarded(
            [this](std::vector<RewardedModelPtr> cards) { summaries.push_back(std::move(cards)); });
    const int gold = Data().Gold(), gem = Data().Gem();
    // The times are uneven on purpose of the date rule: the second and third claims lie only 15
    // minutes apart across midnight, and the fourth falls exactly on the first minute of the new
    // year.
    const Civil days[] = {{2026, 12, 29, 9, 0}, {2026, 12, 30, 23, 50}, {2026, 12, 31, 0, 5},
                          {2027, 1, 1, 0, 0},   {2027, 1, 2, 18, 0},    {2027, 1, 3, 7, 0},
                          {2027, 1, 4, 12, 0}};
    for (const Civil& d : days) {
        SetLocalNow(d.year, d.month, d.day, d.hour, d.minute);
        // Stops the test at the first day that is not offered, since the totals below would then
        // be wrong anyway.
        ASSERT_TRUE(PopupDailyReward::IsNewDay()) << d.month << "/" << d.day;
        auto* popup = Popup<PopupDailyReward>(QuorvaneFighter::Scenes::kDailyRewardName);
        popup->LoadData();
        world.StepSeconds(0.6f);
        popup->ClaimOnClicked();
        EXPECT_FALSE(PopupDailyReward::IsNewDay());
    }
    // A new date again, so only the seven completed claims can make the answer false.
    SetLocalNow(2027, 1, 5, 12, 0);
    EXPECT_FALSE(PopupDailyReward::IsNewDay());
    // Four days carry gold and three carry gems. Comparing the sums shows a package paid twice or
    // left out.
    EXPECT_EQ(Data().Gold(), gold + 10 + 30 + 100 + 200);
    EXPECT_EQ(Data().Gem(), gem + 5 + 20 + 30);
    EXPECT_TRUE(Data().Item(ItemIdentifier::Gun009).IsUnlocked);
    const auto gun8 = Data().Item(ItemIdentifier::Gun008);
    EXPECT_TRUE(gun8.IsUnlocked);
    // All 50 fragments are granted at once: kUnlock of them pay for the unlock, and the rest must
    // stay on the record.
    EXPECT_EQ(gun8.Ticket, 50 - kUnlock) << "what the unlock left over";
    ASSERT_EQ(summaries.size(), 7u);
    // The three parts of the last package arrive as cards of one summary, not as three summaries,
    // which is why seven claims still make seven entries.
    EXPECT_EQ(summaries[6].size(), 3u) << "day seven: gold, gems and fragments";
    EXPECT_EQ(Prefs::GetInt(PopupDailyReward::DAY_COUNT), 7);
}

}  // namespace
}  // namespace qf::test
