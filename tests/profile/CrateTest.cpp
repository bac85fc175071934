/*
 * Checks crates from being won to being opened: filling slots, the chance rolls, the unlock timer,
 * the gem price and saving. Tests boot a profile, change its slots directly and move a fake clock
 * instead of waiting. Due times are stored as local times in binary form but have to behave as
 * fixed instants, so the later tests change the zone offset and compare with UTC.
 */
#include "profile/CrateModel.h"

#include <gtest/gtest.h>

#include "profile/CrateTimer.h"
#include "profile/ProfileFixture.h"
#include "profile/definitions/Const.h"

namespace qf::test {
namespace {

using platform::clock::DateTime;
using platform::clock::kTicksPerSecond;
using platform::clock::TimeSpan;
using platform::prefs::Prefs;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::Helpers::CrateTimer;
using QuorvaneFighter::Scripts::Models::Data::CrateModel;
using QuorvaneFighter::Scripts::Utilities::RandomUtilities;

using CrateTest = ProfileFixture;

TEST_F(CrateTest, TryCollectCrateFillsTheFirstEmptySlot) {
    DataManager& data = Boot();
    // Slots 0 and 2 are taken, leaving 1 and then 3 to be filled in that order.
    data.DataCrates[0].Type = CrateType::BASIC;
    data.DataCrates[2].Type = CrateType::RARE;
    int index = -1;
    const CrateType type = DataManager::TryCollectCrate(index);
    EXPECT_EQ(index, 1);
    EXPECT_NE(type, CrateType::NONE);
    EXPECT_EQ(data.DataCrates[1].Type, type);
    EXPECT_TRUE(data.DataCrates[1].IsNew);
    EXPECT_EQ(DataManager::TryCollectCrate(index), data.DataCrates[3].Type);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(store().PendingCount(), 0u) << "every slot change is saved at once";
}

TEST_F(CrateTest, FullSlotsGiveNoneAndLeaveTheChancesAlone) {
    DataManager& data = Boot();
    for (CrateModel& c : data.DataCrates) c.Type = CrateType::BASIC;
    Prefs::SetFloat(RandomUtilities::KEY_CRATE_EXOTIC, 3.5f);
    // Starts at -1 so the expected 0 shows that the call writes the index even when it finds no
    // room.
    int index = -1;
    EXPECT_EQ(DataManager::TryCollectCrate(index), CrateType::NONE);
    EXPECT_EQ(index, 0);
    // The chances are kept in Prefs between calls, so an attempt with no free slot must neither
    // change a stored one nor create the missing one.
    EXPECT_EQ(Prefs::GetFloat(RandomUtilities::KEY_CRATE_EXOTIC), 3.5f);
    EXPECT_FALSE(Prefs::HasKey(RandomUtilities::KEY_CRATE_RARE));
}

TEST_F(CrateTest, TheRareRollHappensOnlyAfterAFailedExoticRoll) {
    Boot();
    Prefs::SetFloat(RandomUtilities::KEY_CRATE_EXOTIC, 100.0f);  // always succeeds
    int index = -1;
    EXPECT_EQ(DataManager::TryCollectCrate(index), CrateType::EXOTIC);
    // A successful exotic roll ends the call before the rare chance is read or written, so its key
    // still does not exist.
    EXPECT_FALSE(Prefs::HasKey(RandomUtilities::KEY_CRATE_RARE));
    // Success puts the exotic chance back to 2.
    EXPECT_EQ(Prefs::GetFloat(RandomUtilities::KEY_CRATE_EXOTIC), 2.0f);
    Prefs::SetFloat(RandomUtilities::KEY_CRATE_EXOTIC, 0.0f);  // always fails
    Prefs::SetFloat(RandomUtilities::KEY_CRATE_RARE, 0.0f);
    EXPECT_EQ(DataManager::TryCollectCrate(index), CrateType::BASIC);
    // A failed rare roll raises the stored chance by one, from 0 to 1, and the crate falls back to
    // basic.
    EXPECT_EQ(Prefs::GetFloat(RandomUtilities::KEY_CRATE_RARE), 1.0f);
}

// A due time counts only once IsUnlock is set. From then on the crate is unlocking while the due
// time is ahead and confirmed from the exact due instant on. The exact comparisons rely on the
// test clock standing still between calls.
TEST_F(CrateTest, TimerStatesFollowTheClock) {
    struct Case {
        const char* what;
        bool isUnlock;
        std::int64_t dueOffsetSeconds;
        bool unlocking;
        bool confirmed;
    };
    const Case cases[] = {
        {"not started, due in the future", false, 100, false, false},
        {"not started, due long ago", false, -100, false, false},
        {"running", true, 30, true, false},
        {"due exactly now", true, 0, false, true},
        {"past due", true, -1, false, true},
    };
    for (const Case& c : cases) {
        CrateModel crate;
        crate.Type = CrateType::RARE;
        crate.IsUnlock = c.isUnlock;
        crate.DueTime =
            DateTime::Now().AddSeconds(static_cast<double>(c.dueOffsetSeconds)).ToBinary();
        // An arbitrary value that shows whether IsConfirmed wrote to the span.
        TimeSpan span = TimeSpan::FromSeconds(12345);
        EXPECT_EQ(crate.IsUnlocking(), c.unlocking) << c.what;
        EXPECT_EQ(crate.IsConfirmed(span), c.confirmed) << c.what;
        if (c.isUnlock) {
            // The span is written even when the answer is false, so a running timer reports its
            // remaining 30 seconds, and a past one reports -1.
            EXPECT_EQ(span.TotalSeconds(), static_cast<double>(c.dueOffsetSeconds)) << c.what;
        } else {
            EXPECT_EQ(span.TotalSeconds(), 12345.0) << "span untouched: " << c.what;
        }
    }
}

TEST_F(CrateTest, MovingTheDeviceClockMovesTheRemainingTime) {
    DataManager& data = Boot();
    CrateModel& slot = data.DataCrates[0];
    slot.Type = CrateType::BASIC;
    ASSERT_TRUE(CrateTimer::StartUnlock(slot));
    // Local times in binary form have the top bit set, which makes the signed value negative.
    EXPECT_LT(slot.DueTime, 0);
    EXPECT_TRUE(slot.IsUnlocking());
    world.Clock().Advance(61 * kTicksPerSecond);
    TimeSpan span;
    EXPECT_TRUE(slot.IsConfirmed(span));
    // Confirmation is worked out anew from the clock and not remembered. The basic crate takes 60
    // seconds, so after 61 forward and 3600 back there are 60 - 61 + 3600 = 3599 left.
    world.Clock().Advance(-3600 * kTicksPerSecond);
    EXPECT_FALSE(slot.IsConfirmed(span));
    EXPECT_EQ(span.TotalSeconds(), 3600.0 - 1.0);
    // A new time zone does not move the instant.
    world.Clock().SetOffset(9 * 3600 * kTicksPerSecond);
    EXPECT_FALSE(slot.IsConfirmed(span));
    EXPECT_EQ(span.TotalSeconds(), 3599.0);
}

TEST_F(CrateTest, OnlyOneTimerRunsAndOtherSlotsSeeIt) {
    DataManager& data = Boot();
    for (int i = 0; i < 3; ++i)
        data.DataCrates[static_cast<std::size_t>(i)].Type = CrateType::EXOTIC;
    CrateModel& first = data.DataCrates[0];
    EXPECT_FALSE(DataManager::HasOtherCrateUnlocking(&first));
    ASSERT_TRUE(CrateTimer::StartUnlock(first));
    EXPECT_FALSE(DataManager::HasOtherCrateUnlocking(&first)) << "the slot itself does not count";
    EXPECT_TRUE(DataManager::HasOtherCrateUnlocking(&data.DataCrates[1]));
    // Equal in content but at another address, so the running original counts as a different slot.
    const CrateModel copy = first;
    EXPECT_TRUE(DataManager::HasOtherCrateUnlocking(&copy)) << "slots are found by identity";
    EXPECT_FALSE(CrateTimer::StartUnlock(data.DataCrates[1]));
    EXPECT_FALSE(CrateTimer::StartUnlock(data.DataCrates[3]))
        << "an empty slot has nothing to unlock";
    // A refused start must not leave the slot half changed.
    EXPECT_FALSE(data.DataCrates[1].IsUnlock);
}

// The price depends on the timer: none while the unlock can still be started, the full preset
// price while another slot is running, and a falling price for the running slot itself.
TEST_F(CrateTest, GemPriceOfOpeningAtOnce) {
    DataManager& data = Boot();
    struct Case {
        CrateType type;
        int startPrice;
    };
    for (const Case& c :
         {Case{CrateType::BASIC, 5}, Case{CrateType::RARE, 60}, Case{CrateType::EXOTIC, 398}}) {
        // Clears the previous round's timer, which would otherwise make StartUnlock refuse.
        for (CrateModel& slot : data.DataCrates) slot.SetEmpty();
        CrateModel& slot = data.DataCrates[0];
        slot.Type = c.type;
        EXPECT_FALSE(CrateTimer::OpenNowPrice(slot).has_value()) << "only the unlock is offered";
        ASSERT_TRUE(CrateTimer::StartUnlock(slot));
        EXPECT_EQ(CrateTimer::OpenNowPrice(slot), c.startPrice);
        CrateModel& other = data.DataCrates[1];
        other.Type = c.type;
        EXPECT_EQ(
            CrateTimer::OpenNowPrice(other),
            QuorvaneFighter::Scripts::Definition::Const::PresetCrateData().at(c.type).PriceGem);
        const auto due = DateTime::FromBinary(slot.DueTime);
        // Leaves a tenth of a second. The price is rounded up, so it stays at 1 until the due
        // instant and only then becomes 0.
        world.Clock().Advance((due - DateTime::Now()).ticks - kTicksPerSecond / 10);
        EXPECT_EQ(CrateTimer::OpenNowPrice(slot), 1);
        world.Clock().Advance(kTicksPerSecond / 10);
        EXPECT_EQ(CrateTimer::OpenNowPrice(slot), 0);
    }
}

TEST_F(CrateTest, CratesSurviveARestartWithTheirDueTimeExact) {
    DataManager& data = Boot();
    data.DataCrates[2].Type = CrateType::EXOTIC;
    ASSERT_TRUE(CrateTimer::StartUnlock(data.DataCrates[2]));
    // Taken by value so the comparison does not depend on what the restart does to the old slots.
    const CrateModel before = data.DataCrates[2];
    DataManager& again = Restart();
    ASSERT_EQ(again.DataCrates.size(), 4u);
    EXPECT_EQ(again.DataCrates[2], before);
}

}  // namespace
}  // namespace qf::test

namespace qf::test {
namespace {

// A zone whose offset changes at one instant, as at a daylight-saving change.
class SwitchingZoneClock final : public platform::clock::IClock {
  public:
    // All four values are in ticks: two UTC instants, then the offsets before and after the
    // switch.
    SwitchingZoneClock(std::int64_t utc, std::int64_t switchAt, std::int64_t before,
                       std::int64_t after)
        : utc_(utc), switchAt_(switchAt), before_(before), after_(after) {}
    std::int64_t UtcNowTicks() const override { return utc_; }
    // Depends on the instant asked about, not on the current time, so a due time beyond the switch
    // already gets the new offset while the clock is still before it. The switch instant itself
    // belongs to the new offset.
    std::int64_t LocalOffsetTicks(std::int64_t utc) const override {
        return utc < switchAt_ ? before_ : after_;
    }
    void Advance(std::int64_t ticks) { utc_ += ticks; }

  private:
    std::int64_t utc_, switchAt_, before_, after_;
};

// Offsets from UTC in whole hours; the test turns them into ticks.
struct ZoneChange {
    const char* name;
    std::int64_t before;
    std::int64_t after;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the parameter.
void PrintTo(const ZoneChange& c, std::ostream* out) {
    *out << c.name;
}

class CrateZoneChange : public ProfileFixture, public ::testing::WithParamInterface<ZoneChange> {};

// Start and due time lie on opposite sides of the switch. Going from offset 0 to 1, subtracting
// local times would show 63 minutes left instead of 3; going back, it would give -57 and open the
// crate at once. Comparing in UTC avoids both.
TEST_P(CrateZoneChange, AnUnlockLastsItsDurationInRealTime) {
    constexpr std::int64_t kHour = 3600 * platform::clock::kTicksPerSecond;
    const std::int64_t start = kDefaultUtcTicks;
    // The change comes a minute into the exotic crate's three-minute unlock.
    auto zone = std::make_shared<SwitchingZoneClock>(
        start, start + 60 * kTicksPerSecond, GetParam().before * kHour, GetParam().after * kHour);
    // Installed before Boot so the profile starts on this clock.
    platform::clock::SetCurrent(zone);  // the world puts the system clock back at its end
    DataManager& data = Boot();
    CrateModel& slot = data.DataCrates[0];
    slot.Type = CrateType::EXOTIC;
    ASSERT_TRUE(CrateTimer::StartUnlock(slot));
    EXPECT_LT(slot.DueTime, 0) << "stored as a local time, its top bit set";
    EXPECT_EQ(CrateModel::UtcOfDueTime(slot.DueTime), start + 180 * kTicksPerSecond);

    TimeSpan remaining;
    // Past the switch at 60 seconds and one second before the due time, so the new offset is in
    // force while the remaining time is read.
    zone->Advance(179 * kTicksPerSecond);
    EXPECT_TRUE(slot.IsUnlocking());
    EXPECT_FALSE(slot.IsConfirmed(remaining));
    EXPECT_EQ(remaining.ticks, kTicksPerSecond);
    zone->Advance(kTicksPerSecond);
    EXPECT_TRUE(slot.IsConfirmed(remaining));
    EXPECT_EQ(remaining.ticks, 0);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Crate, CrateZoneChange,
                         ::testing::Values(ZoneChange{"ClocksGoForward", 0, 1},
                                           ZoneChange{"ClocksGoBack", 1, 0},
                                           ZoneChange{"ZoneEastOfUtcGoesForward", 10, 11},
                                           ZoneChange{"ZoneWestOfUtcGoesBack", -4, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrateTest, DueTimesKeepTheStoredBinaryFormAndLocalFlag) {
    // The same bits as the date form's own local time of that instant, so old profiles read
    // the same and new ones are read the same by older builds.
    for (std::int64_t offsetHours : {-11, 0, 5, 14}) {
        // Offsets on both sides of UTC and zero itself, so that a wrong sign or a skipped
        // conversion shows up.
        world.Clock().SetOffset(offsetHours * 3600 * kTicksPerSecond);
        const DateTime utc = DateTime::UtcNow().AddSeconds(180);
        const std::int64_t binary = utc.ToLocalTime().ToBinary();
        EXPECT_EQ(CrateModel::DueTimeOfUtc(utc.ticks), binary) << offsetHours;
        EXPECT_EQ(CrateModel::UtcOfDueTime(binary), utc.ticks) << offsetHours;
        // The flag inside the value decides: a UTC value is returned as it is, with no offset
        // taken off.
        EXPECT_EQ(CrateModel::UtcOfDueTime(utc.ToBinary()), utc.ticks) << "a UTC-flagged value";
    }
}

}  // namespace
}  // namespace qf::test
