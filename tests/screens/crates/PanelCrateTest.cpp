// The crate row: each slot shows its record's state, countdowns follow the clock, and opening a
// crate pays out before the reward screen shows and brings the home back when it closes.
#include "screens/crates/PanelCrate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CrateFixture.h"
#include "content/treasure/TreasureLooks.h"
#include "platform/render/MeshRenderer.h"
#include "profile/definitions/Const.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Const;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::Definition::Enums::RewardType;

// Runs the crate row on a fresh profile and compares what the slots draw with the profile's
// records. Records are normally placed between BuildRow and ShowRow, because a slot draws its
// record when the row becomes active; a record filled later needs Refresh. After that, Wait moves
// wall clock and game time together, while Clock().Advance moves the wall clock alone. ClaimReward
// starts the other path: it pays the profile, empties the record, hides the home and opens the
// reward screen, whose closing brings the home back.
struct SlotLook {
    const char* name;
    CrateType type;
    bool unlock;
    double secondsLeft;  // of an unlock, negative once due
    bool empty, location, lock, remaining, success;
    const char* countdown;  // the lock's text, or the remaining time
};
void PrintTo(const SlotLook& c, std::ostream* out) {
    *out << c.name;
}

class CrateSlotLook : public CrateFixture, public ::testing::WithParamInterface<SlotLook> {};

TEST_P(CrateSlotLook, ASlotShowsOnlyTheGroupOfItsRecordsState) {
    const SlotLook& c = GetParam();
    BuildRow();
    // NONE leaves slot 1 as the fresh profile has it, which is the empty case.
    if (c.type != CrateType::NONE) {
        if (c.unlock)
            PlaceUnlocking(1, c.type, c.secondsLeft);
        else
            Place(1, c.type);
    }
    ShowRow();
    SlotCrate& s = Slot(1);
    EXPECT_EQ(Shown(s.EmptyMark), c.empty);
    EXPECT_EQ(Shown(s.Location), c.location);
    EXPECT_EQ(Shown(s.Lock), c.lock);
    EXPECT_EQ(Shown(s.Remaining), c.remaining);
    EXPECT_EQ(Shown(s.Success), c.success);
    // The ticking must go with the remaining-time group: a locked, ready or empty slot has no
    // countdown running.
    EXPECT_EQ(s.IsCountingDown(), c.remaining);
    if (c.lock) {
        EXPECT_EQ(s.TxtCountdown->text(), c.countdown);
    }
    if (c.remaining) {
        EXPECT_EQ(s.TxtRemainingTime->text(), c.countdown);
    }
}

// A locked crate shows its type's full length as "1:00", a running one the padded "01:15". Because
// seconds round up, less than a second passing before the check still leaves 75 on show. A due
// time equal to the present already counts as ready.
INSTANTIATE_TEST_SUITE_P(States, CrateSlotLook,
                         ::testing::Values(SlotLook{"Empty", CrateType::NONE, false, 0, true, false,
                                                    false, false, false, ""},
                                           SlotLook{"LockedBasic", CrateType::BASIC, false, 0,
                                                    false, true, true, false, false, "1:00"},
                                           SlotLook{"LockedExotic", CrateType::EXOTIC, false, 0,
                                                    false, true, true, false, false, "3:00"},
                                           SlotLook{"UnlockingRare", CrateType::RARE, true, 75,
                                                    false, true, false, true, false, "01:15"},
                                           SlotLook{"TimerPassedWhileTheGameWasClosed",
                                                    CrateType::RARE, true, -3600, false, true,
                                                    false, false, true, ""},
                                           SlotLook{"DueThisVeryMoment", CrateType::BASIC, true, 0,
                                                    false, true, false, false, true, ""}));

TEST_F(CrateFixture, TheSlotCountdownTicksWithTheClockAndTurnsReadyAtZero) {
    BuildRow();
    PlaceUnlocking(0, CrateType::BASIC, 3);
    ShowRow();
    SlotCrate& s = Slot(0);
    ASSERT_EQ(s.TxtRemainingTime->text(), "00:03");
    // Slightly more than a second, so that the step surely falls inside the wait: 3 - 1.05 leaves
    // 1.95, which rounds up to 2. The price is then 5 * 2 / 61, about 0.16, rounded up to 1 gem.
    Wait(1.05);
    EXPECT_EQ(s.TxtRemainingTime->text(), "00:02");
    EXPECT_EQ(s.TxtGem->text(), "1");
    // Brings the total to 3.15 seconds, just past the due time.
    Wait(2.1);
    EXPECT_TRUE(Shown(s.Success));
    EXPECT_FALSE(Shown(s.Remaining));
    EXPECT_FALSE(s.IsCountingDown());
}

// Game time can stand still (a paused game, an advertisement) while the wall clock runs on; the
// next step must show the clock's remaining time, not one second less than the last.
TEST_F(CrateFixture, TheSlotCountdownCatchesUpWithAClockThatRanAhead) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    // Only the wall clock jumps here. With the wait below, 120 - 30 - 1.05 leaves 88.95, shown as
    // 01:29; a countdown that merely took one off its last value would show 01:59.
    world.Clock().Advance(30 * platform::clock::kTicksPerSecond);
    Wait(1.05);
    EXPECT_EQ(Slot(0).TxtRemainingTime->text(), "01:29");
}

TEST_F(CrateFixture, HidingTheRowStopsTheCountdownAndShowingItTakesTheSpanFromTheRecord) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    row->gameObject().SetActive(false);
    EXPECT_FALSE(Slot(0).IsCountingDown());
    world.Clock().Advance(50 * platform::clock::kTicksPerSecond);
    // Activating the row is enough to restart the countdown, with no fade and no frame step. The
    // 50 hidden seconds are counted because the span comes from the stored due time: 120 - 50 is
    // 70, or 01:10.
    row->gameObject().SetActive(true);
    EXPECT_TRUE(Slot(0).IsCountingDown());
    EXPECT_EQ(Slot(0).TxtRemainingTime->text(), "01:10");
}

// Sums the Ticket counts over the whole dictionary, so a test can check how many fragments a crate
// paid without knowing which items received them.
int Fragments(const QuorvaneFighter::Scripts::DataManager& data) {
    int total = 0;
    for (const auto& [id, item] : data.ItemDictionary) total += item.Ticket;
    return total;
}

TEST_F(CrateFixture, OpeningACratePaysOutEmptiesTheSlotAndHandsTheCardsOn) {
    BuildRow();
    Place(2, CrateType::RARE);
    ShowRow();
    // The balances are taken before the claim and compared as differences, so the test does not
    // depend on what a fresh profile starts with.
    const int goldBefore = data().Gold();
    const int fragmentsBefore = Fragments(data());
    row->ClaimReward(2);

    const auto& pack = Const::PresetCrateData().at(CrateType::RARE);
    EXPECT_GE(data().Gold() - goldBefore, pack.Gold.first) << "paid before anything is shown";
    EXPECT_LE(data().Gold() - goldBefore, pack.Gold.second);
    EXPECT_GE(Fragments(data()) - fragmentsBefore, pack.Fragment.first);
    EXPECT_LE(Fragments(data()) - fragmentsBefore, pack.Fragment.second);

    ASSERT_TRUE(RewardShown());
    // Item cards (at most the pack's count) and the one gold card.
    EXPECT_GE(rewarded->Queued(), 2);
    // The lower bound of 2 means at least one item card beside the gold card; the upper bound adds
    // the gold card to MaxItem.
    EXPECT_LE(rewarded->Queued(), pack.MaxItem + 1);
    world.StepFrames(1);
    ASSERT_FALSE(rewarded->CrateRenderers.empty());
    EXPECT_EQ(rewarded->CrateRenderers[0]->sharedMaterial(),
              QuorvaneFighter::Content::CrateLook(CrateType::RARE).BoxMaterial)
        << "the screen shows the crate that was opened";

    EXPECT_EQ(data().DataCrates[2].Type, CrateType::NONE);
    // ActiveSelf is asked here instead of Shown, because the row and the canvas above the mark are
    // switched off at this point and Shown would be false even for a mark that is on.
    EXPECT_TRUE(Slot(2).EmptyMark->gameObject().ActiveSelf());
    EXPECT_FALSE(row->gameObject().ActiveSelf());
    EXPECT_FALSE(canvas->gameObject().ActiveSelf());

    CloseRewardScreen();
    EXPECT_FALSE(rewarded->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(row->gameObject().ActiveSelf());
    EXPECT_TRUE(canvas->gameObject().ActiveSelf());
    EXPECT_FALSE(rewarded->OnClose.HasSubscribers()) << "each opening is answered once";
}

TEST_F(CrateFixture, TheEmptiedSlotIsStoredAsEmpty) {
    BuildRow();
    Place(0, CrateType::BASIC);
    ShowRow();
    row->ClaimReward(0);
    // Dropping the singleton and reopening the store on the same directory makes Boot build the
    // profile from what was stored, so the check below cannot be met by the record left in memory.
    // data() looks the singleton up on each call, so it may be used again after Boot.
    DataManager::DestroySingleton();
    store().Close();
    store().Open(world.DataDir());
    Boot();
    EXPECT_EQ(data().DataCrates[0].Type, CrateType::NONE);
}

TEST_F(CrateFixture, AnEmptySlotHasNothingToOpen) {
    BuildRow();
    ShowRow();
    const int goldBefore = data().Gold();
    // Claiming an empty slot must return before any of its effects: no payment, no reward screen
    // and no hidden row, since no closing would follow to bring the row back.
    row->ClaimReward(3);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(data().Gold(), goldBefore);
    EXPECT_TRUE(row->gameObject().ActiveSelf());
}

// A damaged profile can hold a type this game has no crate for.
TEST_F(CrateFixture, AnUnknownStoredCrateTypeShowsEmptyAndKeepsItsRecord) {
    BuildRow();
    // Written straight into the record, past the fixture's Place, as 7 is not a type the presets
    // know.
    data().DataCrates[0].Type = static_cast<CrateType>(7);
    ShowRow();
    EXPECT_TRUE(Shown(Slot(0).EmptyMark));
    EXPECT_FALSE(Shown(Slot(0).Location));
    EXPECT_TRUE(world.Logged("unknown crate type 7"));
    popup->Open(0);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    row->ClaimReward(0);
    EXPECT_FALSE(RewardShown());
    // Neither drawing, opening the popup nor claiming may reset the record; the stored 7 has to
    // survive all three.
    EXPECT_EQ(static_cast<int>(data().DataCrates[0].Type), 7);
}

TEST_F(CrateFixture, TheRowSlidesBetweenItsHiddenAndShownPlaces) {
    BuildRow();
    ShowRow();
    EXPECT_EQ(row->SlotContainer->AnchoredPosition(), PanelCrate::kShown);
    bool completed = false;
    row->FadeOut(0.5f, [&] { completed = true; });
    // 0.1 seconds more than the fade, so both the end position and the completion callback are due
    // by now.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(row->SlotContainer->AnchoredPosition(), PanelCrate::kHidden);
}

TEST_F(CrateFixture, ARefreshedSlotShowsTheCrateThatFlewIntoIt) {
    BuildRow();
    ShowRow();
    int index = -1;
    // Fills a free slot in the records and reports which one through index; on a fresh profile
    // that is slot 0. The type is not chosen by the test, so the expected text is looked up from
    // the returned type.
    const CrateType type = DataManager::TryCollectCrate(index);
    ASSERT_EQ(index, 0);
    EXPECT_TRUE(Shown(Slot(0).EmptyMark)) << "until the victory screen refreshes it";
    row->Refresh(index);
    EXPECT_TRUE(Shown(Slot(0).Lock));
    EXPECT_EQ(Slot(0).TxtCountdown->text(), Const::PresetCrateData().at(type).GetCountdownString());
}

// Every renderer of the crate wears the type's look: the models are built in one look and
// switched when a slot is drawn.
TEST_F(CrateFixture, ASlotsCrateWearsItsTypesLookAndShowsOnlyWithTheSlot) {
    BuildRow();
    Place(0, CrateType::EXOTIC);
    Place(1, CrateType::RARE);
    ShowRow();
    // Two slots of different types are compared, so a look shared by all models would fail for one
    // of them.
    for (int i : {0, 1}) {
        const CrateType type = data().DataCrates[static_cast<std::size_t>(i)].Type;
        std::vector<platform::render::MeshRenderer*> renderers;
        Slot(i).CrateModel->gameObject().GetComponentsInChildren(renderers);
        // Without this check an empty list would let the loop below pass with nothing compared.
        ASSERT_FALSE(renderers.empty());
        for (const auto* r : renderers)
            EXPECT_EQ(r->sharedMaterial(), QuorvaneFighter::Content::CrateLook(type).BoxMaterial)
                << "slot " << i << ", " << r->Name();
    }
    EXPECT_TRUE(Slot(0).CrateModel->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Slot(2).CrateModel->gameObject().ActiveSelf()) << "an empty slot shows no model";
    row->gameObject().SetActive(false);
    // ActiveSelf shows that the model itself was switched off, and not just covered by its
    // inactive parent.
    EXPECT_FALSE(Slot(0).CrateModel->gameObject().ActiveSelf()) << "a hidden row hides its models";
    row->ClaimReward(1);
    CloseRewardScreen();
    EXPECT_FALSE(Slot(1).CrateModel->gameObject().ActiveSelf()) << "an opened crate's model goes";
}

TEST_F(CrateFixture, ThePopupsCrateWearsTheLookOfTheSlotItShows) {
    BuildRow();
    Place(0, CrateType::BASIC);
    Place(1, CrateType::EXOTIC);
    ShowRow();
    // Open is called directly because the fixture's OpenPopup also steps 0.6 seconds, which would
    // skip the moment when the model is still hidden.
    popup->Open(1);
    for (const auto* r : popup->TreasureRenderers)
        EXPECT_EQ(r->sharedMaterial(),
                  QuorvaneFighter::Content::CrateLook(CrateType::EXOTIC).BoxMaterial);
    EXPECT_FALSE(popup->CrateModel->gameObject().ActiveSelf()) << "hidden until the bounce ends";
    world.StepSeconds(0.6f);
    EXPECT_TRUE(popup->CrateModel->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace qf::test
