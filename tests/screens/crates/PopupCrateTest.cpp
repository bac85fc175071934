// The crate popup: which buttons a slot's state offers, the unlock, the paid and the free opening,
// and that it follows exactly one slot's countdown.
#include "screens/crates/PopupCrate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CrateFixture.h"
#include "profile/definitions/Const.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Const;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;

// Drives the crate popup through its buttons and checks the result in the profile, the slot and
// the reward screen. The popup reads the state of the slot it is opened for and, while that crate
// is unlocking, subscribes to the slot's countdown to keep its own time and price current. Opening
// it for another slot or closing it must end those subscriptions. A paid opening goes by the wall
// clock at the moment of the tap, not by the price on show, and either hands the crate to the
// reward screen or brings up the shortage popup.
struct Offer {
    const char* name;
    CrateType type;
    bool unlock;
    double secondsLeft;
    bool otherUnlocking;  // slot 3 holds a crate in the middle of its timer
    bool btnUnlock, btnOpen, btnOpenImmediate, time;
    const char* price;  // shown on the open-now button, when it is offered
};
void PrintTo(const Offer& c, std::ostream* out) {
    *out << c.name;
}

class CratePopupOffer : public CrateFixture, public ::testing::WithParamInterface<Offer> {};

TEST_P(CratePopupOffer, ThePopupOffersWhatTheSlotsStateAllows) {
    const Offer& c = GetParam();
    BuildRow();
    if (c.unlock)
        PlaceUnlocking(0, c.type, c.secondsLeft);
    else
        Place(0, c.type);
    // Slot 3 is a bystander: its running timer takes the unlock button away from a locked crate in
    // slot 0.
    if (c.otherUnlocking) PlaceUnlocking(3, CrateType::BASIC, 40);
    ShowRow();
    OpenPopup(0);
    EXPECT_EQ(Shown(popup->BtnUnlock), c.btnUnlock);
    EXPECT_EQ(Shown(popup->BtnOpen), c.btnOpen);
    EXPECT_EQ(Shown(popup->BtnOpenImmediate), c.btnOpenImmediate);
    EXPECT_EQ(TimeShown(*popup), c.time);
    if (c.btnOpenImmediate) {
        EXPECT_EQ(popup->TxtRequireGem->text(), c.price);
    }
}

// A locked crate costs the full price, so the exotic one shows 400, not the 398 it would cost just
// after its timer started. A running one is prorated: 60 * 90 / 121 is 44.6, rounded up to 45. A
// ready crate opens free whatever the other slot does.
INSTANTIATE_TEST_SUITE_P(
    States, CratePopupOffer,
    ::testing::Values(Offer{"LockedAloneOnlyUnlocks", CrateType::RARE, false, 0, false, true, false,
                            false, false, ""},
                      Offer{"LockedBasicWhileAnotherUnlocksAtFullPrice", CrateType::BASIC, false, 0,
                            true, false, false, true, false, "5"},
                      Offer{"LockedRareWhileAnotherUnlocksAtFullPrice", CrateType::RARE, false, 0,
                            true, false, false, true, false, "60"},
                      Offer{"LockedExoticWhileAnotherUnlocksAtFullPrice", CrateType::EXOTIC, false,
                            0, true, false, false, true, false, "400"},
                      Offer{"UnlockingShowsTimeAndProratedPrice", CrateType::RARE, true, 90, false,
                            false, false, true, true, "45"},
                      Offer{"ReadyOpensFree", CrateType::RARE, true, -5, false, false, true, false,
                            false, ""},
                      Offer{"ReadyOpensFreeEvenWhileAnotherUnlocks", CrateType::EXOTIC, true, -5,
                            true, false, true, false, false, ""}));

TEST_F(CrateFixture, UnlockingARareCrateShowsTwoMinutesAtSixtyGemsThenCountsDown) {
    BuildRow();
    Place(1, CrateType::RARE);
    ShowRow();
    OpenPopup(1);
    // The checks that follow run without a frame step, so the click itself has to start the timer
    // and redraw both the popup and the slot.
    popup->BtnUnlock->onClick.Invoke();

    EXPECT_TRUE(data().DataCrates[1].IsUnlock);
    EXPECT_EQ(popup->TxtTime->text(), "02:00");
    EXPECT_EQ(popup->TxtRequireGem->text(), "60");
    EXPECT_EQ(Slot(1).TxtRemainingTime->text(), "02:00");
    EXPECT_FALSE(Shown(popup->BtnUnlock));
    Wait(1.05);
    EXPECT_EQ(popup->TxtTime->text(), "01:59");
    // The price has not dropped yet: 60 * 119 / 121 is just above 59 and rounds up to 60.
    EXPECT_EQ(popup->TxtRequireGem->text(), "60");
}

TEST_F(CrateFixture, AnUnlockIsStoredAtOnce) {
    BuildRow();
    Place(0, CrateType::BASIC);
    ShowRow();
    OpenPopup(0);
    popup->BtnUnlock->onClick.Invoke();
    // Taken before the singleton is destroyed, to compare with the reloaded record. The due time
    // is a fixed moment, so it must come back unchanged and not be counted anew from the load.
    const auto due = data().DataCrates[0].DueTime;
    DataManager::DestroySingleton();
    store().Close();
    store().Open(world.DataDir());
    Boot();
    EXPECT_TRUE(data().DataCrates[0].IsUnlock);
    EXPECT_EQ(data().DataCrates[0].DueTime, due);
}

TEST_F(CrateFixture, ACountdownReachingZeroTurnsTheOpenPopupToTheFreeOpen) {
    BuildRow();
    PlaceUnlocking(0, CrateType::BASIC, 2);
    ShowRow();
    OpenPopup(0);
    ASSERT_TRUE(Shown(popup->BtnOpenImmediate));
    // Half a second past the due time. The popup is not touched in between, so the switch to the
    // free button has to come from the slot's countdown ending.
    Wait(2.5);
    EXPECT_TRUE(Shown(popup->BtnOpen));
    EXPECT_FALSE(Shown(popup->BtnOpenImmediate));
    EXPECT_FALSE(TimeShown(*popup));
}

struct Payment {
    const char* name;
    int gemsShort;  // how many gems fewer than the price the player holds
};
void PrintTo(const Payment& c, std::ostream* out) {
    *out << c.name;
}

class CrateOpenNow : public CrateFixture, public ::testing::WithParamInterface<Payment> {};

TEST_P(CrateOpenNow, OpeningAtOnceChargesThePriceOrAnswersTheShortage) {
    const Payment& c = GetParam();
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    OpenPopup(0);
    ASSERT_EQ(popup->TxtRequireGem->text(), "60");
    // Set after the popup has shown its price, so the purchase is judged by the balance at the
    // tap.
    data().SetGem(60 - c.gemsShort);
    const int goldBefore = data().Gold();
    popup->BtnOpenImmediate->onClick.Invoke();
    auto* shortage = Popup<PopupNotEnough>(QuorvaneFighter::Scenes::kShortagePopupName);
    // A refused payment must leave gems, gold and the crate's timer as they were and swap the
    // crate popup for the shortage popup.
    if (c.gemsShort > 0) {
        EXPECT_EQ(data().Gem(), 60 - c.gemsShort) << "nothing charged";
        EXPECT_TRUE(data().DataCrates[0].IsUnlock);
        EXPECT_EQ(data().DataCrates[0].Type, CrateType::RARE);
        EXPECT_FALSE(RewardShown());
        EXPECT_EQ(data().Gold(), goldBefore);
        EXPECT_FALSE(popup->gameObject().ActiveSelf()) << "hidden at once";
        EXPECT_TRUE(shortage->gameObject().ActiveSelf());
        EXPECT_EQ(shortage->transform()
                      .Find("Container/txtDetail")
                      ->GetComponent<platform::ui::Text>()
                      ->text(),
                  PopupNotEnough::kGemText);
    } else {
        // The balance equalled the price, so paying it leaves exactly zero.
        EXPECT_EQ(data().Gem(), 0);
        EXPECT_TRUE(RewardShown());
        EXPECT_EQ(data().DataCrates[0].Type, CrateType::NONE);
        EXPECT_FALSE(shortage->gameObject().ActiveSelf());
    }
}

// The two sides of the limit: 59 gems are refused and 60 are accepted.
INSTANTIATE_TEST_SUITE_P(Gems, CrateOpenNow,
                         ::testing::Values(Payment{"OneGemShort", 1}, Payment{"ExactlyEnough", 0}));

TEST_F(CrateFixture, PayingForACrateThatBecameDueMeanwhileOpensItFree) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    OpenPopup(0);
    // More than the 60 on show, so an unchanged balance means nothing was charged, not that the
    // player could not pay.
    data().SetGem(100);
    // The timer ran out, but no countdown step has shown it yet.
    world.Clock().Advance(125 * platform::clock::kTicksPerSecond);
    popup->BtnOpenImmediate->onClick.Invoke();
    EXPECT_EQ(data().Gem(), 100);
    EXPECT_TRUE(RewardShown());
}

TEST_F(CrateFixture, PayingChargesWhatTheClockSaysNotALaterStepsPrice) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    OpenPopup(0);
    data().SetGem(100);
    // No frame runs after the jump, so the button still shows 60. Charging that stale price would
    // leave 40 gems instead of 70.
    world.Clock().Advance(60 * platform::clock::kTicksPerSecond);
    popup->BtnOpenImmediate->onClick.Invoke();
    // 60 s left of 121: 29.75 gems, so 30.
    EXPECT_EQ(data().Gem(), 70);
}

TEST_F(CrateFixture, ADoubleTapOpensTheCrateOnce) {
    BuildRow();
    PlaceUnlocking(0, CrateType::BASIC, -1);
    // A second crate in the neighbouring slot would reveal a second tap that opens whatever comes
    // next.
    Place(1, CrateType::BASIC);
    ShowRow();
    OpenPopup(0);
    const int goldBefore = data().Gold();
    popup->BtnOpen->onClick.Invoke();
    // Follows the first click with no frame between them, so the popup must already refuse it when
    // the first click returns.
    popup->BtnOpen->onClick.Invoke();
    // One basic crate gives 3 to 5 gold; two would give at least 6.
    EXPECT_TRUE(RewardShown());
    EXPECT_GE(data().Gold() - goldBefore, 3);
    EXPECT_LE(data().Gold() - goldBefore, 5);
    EXPECT_EQ(data().DataCrates[1].Type, CrateType::BASIC) << "the next slot is untouched";
}

TEST_F(CrateFixture, ADoubleTapOnOpenNowChargesOnce) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    OpenPopup(0);
    // Enough to pay 60 twice. One charge leaves 140 and two would leave 80; with a smaller balance
    // the shortage check could hide a second charge.
    data().SetGem(200);
    popup->BtnOpenImmediate->onClick.Invoke();
    popup->BtnOpenImmediate->onClick.Invoke();
    EXPECT_EQ(data().Gem(), 140);
    EXPECT_TRUE(RewardShown());
}

TEST_F(CrateFixture, OpeningThePopupForAnotherSlotStopsFollowingTheFirst) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    Place(1, CrateType::EXOTIC);
    ShowRow();
    OpenPopup(0);
    ASSERT_TRUE(Slot(0).OnSameDisplayTime.HasSubscribers());
    // The popup is still open for slot 0, so the change of slot has to drop the old subscriptions
    // without a close in between.
    popup->Open(1);
    EXPECT_FALSE(Slot(0).OnSameDisplayTime.HasSubscribers());
    EXPECT_FALSE(Slot(0).OnComplete.HasSubscribers());
    // Lets slot 0 make a countdown step. A popup still listening to it would replace the 400 with
    // the rare crate's price, 60 at 119 seconds left.
    Wait(1.05);
    EXPECT_EQ(popup->TxtRequireGem->text(), "400") << "the other crate's full price stays";
    EXPECT_EQ(popup->SlotIndex(), 1);
}

TEST_F(CrateFixture, ClosingThePopupDropsItsSlotAndSubscriptions) {
    BuildRow();
    PlaceUnlocking(0, CrateType::RARE, 120);
    ShowRow();
    OpenPopup(0);
    popup->OnDeActive(0.25f);
    // Longer than the 0.25 second closing, so the popup has finished hiding. A slot index of -1
    // then stands for no slot.
    world.StepSeconds(0.4f);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(popup->SlotIndex(), -1);
    EXPECT_FALSE(Slot(0).OnSameDisplayTime.HasSubscribers());
}

TEST_F(CrateFixture, TappingASlotOpensItsPopupAndAnEmptySlotNothing) {
    BuildRow();
    Place(2, CrateType::BASIC);
    ShowRow();
    // Slot names count from 1 and records from 0, so Slot_1 is the empty record 0 and Slot_3 the
    // crate in record 2. The tap must land even on the empty slot; only the popup stays shut.
    ASSERT_TRUE(world.Tap("PanelCrate/SlotContainer/Slot_1"));
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    ASSERT_TRUE(world.Tap("PanelCrate/SlotContainer/Slot_3"));
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(popup->SlotIndex(), 2);
    EXPECT_EQ(popup->TxtGold->text(), "3 - 5");
    EXPECT_EQ(popup->TxtCard->text(), "1 - 2");
}

}  // namespace
}  // namespace qf::test
