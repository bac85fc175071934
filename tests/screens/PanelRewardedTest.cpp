// The reward screen as the player goes through it, in the scene the game builds: the box drops
// in, the counter shows after 0.5 s, each tap reveals a card, a tap during a card finishes it,
// the skip button and direct rewards go to the summary, and once the summary is in a tap hides
// the screen and raises OnClose once. The rewards are already in the profile; the screen
// leaves the profile alone.
#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/DumpProfile.h"
#include "platform/render/Camera.h"
#include "platform/ui/Layout.h"
#include "profile/RewardedModel.h"
#include "scenes/RewardScreen.h"
#include "screens/PanelRewarded.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::Models::Data::ItemRewardedModel;
using QuorvaneFighter::Scripts::Models::Data::RewardedModel;
using QuorvaneFighter::Scripts::Models::Data::RewardedModelPtr;
using QuorvaneFighter::Scripts::UI::PanelRewarded;
using State = PanelRewarded::ShowingState;

// Builds an item card directly. `amount` is what this reward gives, shown as "x4"; `receipt` and
// `require` are the two numbers of the fragment bar, shown as "3/10".
RewardedModelPtr ItemCard(ProfileFixture::ItemIdentifier id, int amount, int receipt, int require,
                          bool isNew = false) {
    auto card = std::make_shared<ItemRewardedModel>();
    card->Type = RewardType::COMMON_CARD;
    card->MatchId = id;
    card->MatchName = "ITEM " + platform::EnumToString(id);
    card->Amount = amount;
    card->AddFragment(receipt, require);
    // A new card ignores the `amount` argument and uses the unlock count. Cards without the flag
    // never go through Received().
    if (isNew) {
        // The flag comes from the profile when the card is received; a new item is one whose
        // fragments have just reached the unlock count.
        card->Amount = ProfileFixture::kUnlock;
        card->Received();
    }
    return card;
}

RewardedModelPtr Currency(RewardType type, int amount) {
    return std::make_shared<RewardedModel>(type, amount);
}

// Runs the real scene. Tests open the screen with one of its three entry points, then drive it
// with taps and stepped time, and read `closes` to see how often OnClose was raised. Time matters
// throughout: a tap means something different before the counter, during a card, between cards,
// and before or after DONE.
class RewardScreen : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        Boot();
        world.BuildScene("Rewards", [this] {
            platform::GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
            screen = QuorvaneFighter::Scenes::BuildRewardScreen();
            closes = 0;
            // Counts instead of setting a flag, so a second OnClose for one closing is caught.
            screen->OnClose.Subscribe([this] { ++closes; });
        });
    }
    // Paths start at the screen object. A missing part is recorded as a failure and comes back as
    // null, so the helpers below must check before using it.
    platform::GameObject* Find(const std::string& path) {
        platform::Transform* t = screen->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    // Asks for visibility in the whole hierarchy: a part whose own switch is on still counts as
    // hidden under a hidden parent.
    bool Shown(const std::string& path) {
        platform::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // The fallback matches no expected text, so a missing label fails a comparison instead of
    // crashing the test.
    std::string TextOf(const std::string& path) {
        platform::GameObject* o = Find(path);
        auto* text = o ? o->GetComponent<platform::ui::Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }
    // The crate and the card have separate animators, so a test can check that a tap moved both.
    bool CratePlays(const char* state) {
        return screen->Crate->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    bool CardPlays(const char* state) {
        return screen->Reward->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // A tap anywhere but the skip button, as the player's finger lands on the backdrop.
    void Tap() { ASSERT_TRUE(world.Tap("CanvasRewarded/btnTapArea")); }
    // The counter shows 0.5 s after an opening; until then taps do nothing.
    void WaitForCounter() { world.StepSeconds(0.55f); }
    // Waits out the card's animation, with a frame to spare for its end event.
    void WaitForCard() { world.StepSeconds(0.7f); }

    // The amounts differ on purpose (4, 2 and 30), so the text of a card tells which entry is
    // being shown.
    std::vector<RewardedModelPtr> TwoItemsAndGold() {
        return {ItemCard(ItemIdentifier::Sword001, 4, 3, 10),
                ItemCard(ItemIdentifier::Gun002, 2, 2, 10), Currency(RewardType::GOLD, 30)};
    }

    PanelRewarded* screen = nullptr;
    int closes = 0;
};

// The full path in one go: intro, ignored tap, counter, three reveals, summary, early tap, DONE,
// close. The later tests each pick out one branch of it.
TEST_F(RewardScreen, ACrateOfTwoItemsAndGoldWalksThroughEveryState) {
    screen->OpenCrate(1, TwoItemsAndGold());
    world.StepFrames(1);
    // NONE means that no card is being shown; it holds before the first reveal as well as between
    // cards.
    EXPECT_EQ(screen->State(), State::NONE);
    EXPECT_TRUE(Shown("CrateHolder/Crate"));
    EXPECT_FALSE(Shown("CrateHolder/LootBox"));
    EXPECT_TRUE(CratePlays("intro"));
    EXPECT_FALSE(Shown("Ticker"));
    EXPECT_FALSE(Shown("btnOpenImmediately"));

    // About half a second too early: the tap must not be saved up for when the counter appears.
    Tap();
    EXPECT_EQ(screen->Queued(), 3) << "before the counter shows, taps do nothing";
    EXPECT_FALSE(Shown("Reward"));

    world.StepSeconds(0.5f);
    ASSERT_TRUE(Shown("Ticker"));
    EXPECT_EQ(TextOf("Ticker/txtTicker"), "3");
    EXPECT_TRUE(Shown("btnOpenImmediately"));

    // An item card adds a coloured second line under its name; a currency card shows only its
    // type.
    const char* names[] = {"ITEM Sword001\n<color=#8982AD>普通</color>",
                           "ITEM Gun002\n<color=#8982AD>普通</color>", "GOLD"};
    const char* amounts[] = {"x4", "x2", "x30"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("reveal " + std::to_string(i + 1));
        Tap();
        EXPECT_FALSE(Shown("btnOpenImmediately")) << "the skip is only offered before a reveal";
        EXPECT_EQ(screen->State(), State::SHOWING);
        // The counter shows what is left after this reveal: 2, then 1, then 0.
        EXPECT_EQ(TextOf("Ticker/txtTicker"), std::to_string(2 - i));
        EXPECT_TRUE(Shown("Reward"));
        EXPECT_TRUE(CratePlays("opening"));
        EXPECT_TRUE(CardPlays("ShowRewardCrate"));
        EXPECT_EQ(TextOf("Reward/Card/txtName"), names[i]);
        EXPECT_EQ(TextOf("Reward/Card/txtAmount"), amounts[i]);
        // Entries 0 and 1 are items, entry 2 is gold.
        EXPECT_EQ(Shown("Reward/Card/SldFragment"), i < 2) << "only items show fragments";
        WaitForCard();
        EXPECT_EQ(screen->State(), State::NONE) << "the card's end event takes the next tap";
    }

    // The queue is empty after three reveals, so this fourth tap leads to the summary.
    Tap();
    EXPECT_EQ(screen->State(), State::SUMMARY);
    EXPECT_TRUE(Shown("Summary"));
    EXPECT_FALSE(Shown("CrateHolder/Crate"));
    EXPECT_FALSE(Shown("Reward"));
    EXPECT_FALSE(Shown("Ticker"));
    // Gold is an entry of the summary but not a card: it goes to the currency row.
    EXPECT_EQ(screen->SummaryCardCount(), 2);
    EXPECT_TRUE(Shown("Summary/ContentCurrency/txtGold"));
    EXPECT_EQ(TextOf("Summary/ContentCurrency/txtGold"), "30");
    EXPECT_FALSE(Shown("Summary/ContentCurrency/txtGem"));

    Tap();
    EXPECT_TRUE(screen->gameObject().ActiveSelf()) << "a tap before DONE does not close";
    // Three entries pop in 0.35 s apart, so DONE comes (3 - 1) * 0.35 = 0.7 s after the summary.
    // At 0.55 s plus the tap's frames it is still waiting, and 0.15 s more carries it past.
    world.StepSeconds(0.55f);  // the tap took a few frames; DONE comes 0.7 s after the summary
    EXPECT_EQ(screen->State(), State::SUMMARY);
    world.StepSeconds(0.15f);
    EXPECT_EQ(screen->State(), State::DONE);

    EXPECT_EQ(closes, 0);
    Tap();
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    EXPECT_EQ(screen->State(), State::NONE);
    // Leaves time for a late second OnClose to show up before the count is checked.
    world.StepSeconds(1.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Shown("Summary"));
}

TEST_F(RewardScreen, ATapDuringACardFinishesItWithoutRevealingTheNext) {
    screen->OpenCrate(0, TwoItemsAndGold());
    WaitForCounter();
    Tap();
    ASSERT_EQ(screen->State(), State::SHOWING);
    // The second tap lands while the card is still animating. It jumps card and crate to their end
    // states and takes nothing from the queue, which stays at 2 of 3.
    Tap();
    EXPECT_EQ(screen->State(), State::NONE);
    EXPECT_EQ(screen->Queued(), 2);
    EXPECT_TRUE(CardPlays("RewardDone"));
    EXPECT_TRUE(CratePlays("idle"));
    EXPECT_EQ(TextOf("Reward/Card/txtAmount"), "x4") << "still the first card";
    Tap();
    EXPECT_EQ(TextOf("Reward/Card/txtAmount"), "x2") << "the next tap reveals the next";
}

TEST_F(RewardScreen, TheSkipListsEveryEntryInTheSummary) {
    std::vector<RewardedModelPtr> rewards = TwoItemsAndGold();
    rewards.push_back(Currency(RewardType::GEM, 7));
    // A second gold entry: the summary must add it to the first, 30 + 20 = 50, in one label.
    rewards.push_back(Currency(RewardType::GOLD, 20));
    screen->OpenLootBox(2, rewards);
    world.StepFrames(1);
    EXPECT_EQ(screen->ShownBox(), PanelRewarded::BoxType::LOOT_BOX);
    EXPECT_TRUE(Shown("CrateHolder/LootBox"));
    EXPECT_FALSE(Shown("CrateHolder/Crate"));
    WaitForCounter();
    Tap();  // one card revealed, four left
    WaitForCard();

    // The skip is hidden by the first tap; a fresh opening offers it again.
    EXPECT_FALSE(Shown("btnOpenImmediately"));
    // Called directly, since the button is hidden after the first reveal. One card is already out
    // of the queue, yet the summary must list it too, hence 2 cards below.
    screen->OpenImmediately();
    EXPECT_EQ(screen->State(), State::SUMMARY);
    EXPECT_FALSE(Shown("CrateHolder/LootBox"));
    EXPECT_EQ(screen->SummaryCardCount(), 2);
    EXPECT_EQ(TextOf("Summary/ContentCurrency/txtGold"), "50");
    EXPECT_EQ(TextOf("Summary/ContentCurrency/txtGem"), "7");
}

TEST_F(RewardScreen, AShareOfNoFragmentsIsNeitherRevealedNorListed) {
    screen->OpenCrate(
        0, {ItemCard(ItemIdentifier::Sword001, 1, 1, 5), ItemCard(ItemIdentifier::Gun002, 0, 0, 10),
            Currency(RewardType::GOLD, 3)});
    WaitForCounter();
    // Two of the three entries: the item with amount 0 is dropped at opening, before the counter
    // is set, so the number of taps matches what the player sees.
    EXPECT_EQ(TextOf("Ticker/txtTicker"), "2");
    Tap();
    WaitForCard();
    Tap();
    EXPECT_EQ(TextOf("Reward/Card/txtAmount"), "x3") << "the gold follows the one real card";
    WaitForCard();
    // Third tap, after two reveals: the dropped entry takes no turn.
    Tap();
    EXPECT_EQ(screen->State(), State::SUMMARY);
    EXPECT_EQ(screen->SummaryCardCount(), 1);
}

// Program runs are checked against the profile by this line.
TEST_F(RewardScreen, TheSummaryLogsWhatItLists) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local `lines`, so it must be taken down before this
    // function returns.
    platform::SetLogSink([&](const platform::LogLine& l) { lines.push_back(l.text); }, false);
    std::vector<RewardedModelPtr> rewards = TwoItemsAndGold();
    rewards.push_back(Currency(RewardType::GEM, 7));
    screen->OpenRewardNow(rewards);
    // Taken down right after the call, which also shows that the summary is logged within
    // OpenRewardNow() and not in a later frame.
    platform::ResetLogSink();
    // The whole line has to match: items in the order given, then the totals of gold and gems.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "reward summary: Sword001 x4, Gun002 x2, gold 30, gems 7"),
              lines.end());
}

TEST_F(RewardScreen, TheSkipButtonGoesStraightToTheSummary) {
    screen->OpenCrate(2, TwoItemsAndGold());
    WaitForCounter();
    // Goes through the real button, so its wiring and its place above the full-screen tap area are
    // tested too.
    ASSERT_TRUE(world.Tap("CanvasRewarded/btnOpenImmediately"));
    EXPECT_EQ(screen->State(), State::SUMMARY);
    EXPECT_FALSE(Shown("btnOpenImmediately"));
    EXPECT_EQ(screen->SummaryCardCount(), 2);
    EXPECT_FALSE(Shown("Reward")) << "no card was revealed";
}

TEST_F(RewardScreen, DirectRewardsShowOnlyTheSummaryAndNoStaleTotal) {
    screen->OpenRewardNow(
        {ItemCard(ItemIdentifier::Gun001, 5, 5, 10), Currency(RewardType::GOLD, 100)});
    EXPECT_EQ(screen->State(), State::SUMMARY);
    EXPECT_FALSE(Shown("CrateHolder/Crate"));
    EXPECT_FALSE(Shown("CrateHolder/LootBox"));
    EXPECT_FALSE(Shown("Ticker"));
    EXPECT_FALSE(Shown("Reward"));
    // Two entries give a wait of 0.35 s, which 0.4 s covers.
    world.StepSeconds(0.4f);
    ASSERT_EQ(screen->State(), State::DONE) << "(2 - 1) × 0.35 s";
    Tap();
    ASSERT_EQ(closes, 1);

    // Reuses the screen that was just closed. The gold label still exists from the first summary
    // and must be hidden, because this reward has no gold to overwrite it.
    screen->OpenRewardNow({Currency(RewardType::GEM, 5)});
    EXPECT_EQ(screen->SummaryCardCount(), 0);
    EXPECT_FALSE(Shown("Summary/ContentCurrency/txtGold")) << "the last summary's gold is gone";
    EXPECT_TRUE(Shown("Summary/ContentCurrency/txtGem"));
    EXPECT_EQ(TextOf("Summary/ContentCurrency/txtGem"), "5");
    // One entry gives (1 - 1) * 0.35 = 0 s of waiting.
    EXPECT_EQ(screen->State(), State::DONE) << "a single pop: DONE at once";
    Tap();
    EXPECT_EQ(closes, 2);
}

TEST_F(RewardScreen, AnEmptyBoxGoesToAnEmptySummaryAtTheFirstTap) {
    // With nothing to reveal the crate still plays its part: the counter shows 0 and the screen
    // waits for a tap.
    screen->OpenCrate(0, {});
    WaitForCounter();
    EXPECT_EQ(TextOf("Ticker/txtTicker"), "0");
    Tap();
    // An empty summary has no pops to wait for, so it is DONE at once and the next tap closes it.
    EXPECT_EQ(screen->State(), State::DONE);
    EXPECT_EQ(screen->SummaryCardCount(), 0);
    EXPECT_FALSE(Shown("Summary/ContentCurrency/txtGold"));
    Tap();
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardScreen, TheSummaryCurrencyRowFollowsTheCardGrid) {
    // Four cards are the fewest this test needs to make the grid wrap into a second row.
    screen->OpenRewardNow(
        {ItemCard(ItemIdentifier::Gun001, 1, 1, 10), ItemCard(ItemIdentifier::Gun002, 1, 1, 10),
         ItemCard(ItemIdentifier::Gun004, 1, 1, 10), ItemCard(ItemIdentifier::Gun005, 1, 1, 10),
         Currency(RewardType::GOLD, 1)});
    // The layout works out the grid's height over the following frames; read at once it could
    // still be the old one.
    world.StepFrames(3);
    const auto* items = screen->ContentItems.Get();
    const float gridHeight = platform::ui::RectSize(*items).y;
    EXPECT_GT(gridHeight, 0.0f) << "two rows of cards";
    // Up is positive, so the row sits one grid height lower than the grid: with the grid at y =
    // -100 and 400 high, the row would be at -500.
    EXPECT_FLOAT_EQ(screen->ContentCurrency->AnchoredPosition().y,
                    items->AnchoredPosition().y - gridHeight);
}

TEST_F(RewardScreen, ANewItemShowsItsBadgeAndAnOldOneDoesNot) {
    // The new item comes first on purpose: both reveals use the same card object, so its badge
    // must be switched off again for the second.
    screen->OpenCrate(0, {ItemCard(ItemIdentifier::Shield001, 10, 10, 10, true),
                          ItemCard(ItemIdentifier::Gun001, 1, 1, 10)});
    WaitForCounter();
    Tap();
    EXPECT_TRUE(Shown("Reward/Card/TextNewItem"));
    WaitForCard();
    Tap();
    EXPECT_FALSE(Shown("Reward/Card/TextNewItem"));
}

// One state of the fragment bar: `receipt` held out of `require` needed, and the exact text with
// its colour tag.
struct FragmentCase {
    std::string name;
    int receipt, require;
    std::string text;
};
// Prints the case by name in failure messages.
void PrintTo(const FragmentCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardScreenFragments : public RewardScreen,
                              public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(RewardScreenFragments, CountIsRedWhileShortAndLimeOnceEnough) {
    const FragmentCase& c = GetParam();
    // The amount of 1 is the same in every case: the bar depends only on the two fragment numbers.
    screen->OpenCrate(0, {ItemCard(ItemIdentifier::Gun001, 1, c.receipt, c.require)});
    WaitForCounter();
    Tap();
    EXPECT_EQ(TextOf("Reward/Card/SldFragment/TxtFragment"), c.text);
    EXPECT_FLOAT_EQ(screen->SldFragment->maxValue(), static_cast<float>(c.require));
    // The bar stops at full while the text keeps the real count: 12 of 10 gives the value 10 and
    // the text "12/10".
    EXPECT_FLOAT_EQ(screen->SldFragment->value(),
                    static_cast<float>(std::min(c.receipt, c.require)));
    EXPECT_TRUE(screen->Frame->Enabled());
}

// Having exactly the number required already counts as enough. The suite has no prefix of its own,
// and the case names become the test names.
INSTANTIATE_TEST_SUITE_P(
    , RewardScreenFragments,
    ::testing::Values(FragmentCase{"Short", 3, 10, "<color=red>3/10</color>"},
                      FragmentCase{"Enough", 10, 10, "<color=lime>10/10</color>"},
                      FragmentCase{"More", 12, 10, "<color=lime>12/10</color>"}),
    [](const auto& info) { return info.param.name; });

// Opens the same screen three times in a row, closing it in between, so each look must replace the
// one before it.
TEST_F(RewardScreen, TheCrateTakesTheLookOfItsType) {
    for (int box = 0; box < 3; ++box) {
        screen->OpenCrate(box, {});
        // The box number is used directly as the index of its look.
        const auto& look = screen->CrateSwitchable->AllOptions[static_cast<std::size_t>(box)];
        for (const auto& renderer : screen->CrateRenderers)
            EXPECT_EQ(renderer->sharedMaterial(), look.BoxMaterial) << "crate " << box;
        EXPECT_EQ(screen->CrateGlow->sharedMaterial(), look.GlowMaterial);
        WaitForCounter();
        Tap();  // the summary, empty and DONE at once
        Tap();
    }
    EXPECT_EQ(closes, 3);
    // Each opening subscribes to the switch. A handler left behind by any of the three closings
    // would still be here.
    EXPECT_FALSE(screen->CrateSwitchable->onSwitchGUI.HasSubscribers()) << "closing unsubscribes";
}

TEST_F(RewardScreen, TheScreenNeverChangesTheProfile) {
    // The whole stored profile is written out as text before and after, so a change to any value
    // shows up, not only to gold or items.
    std::ostringstream before;
    platform::prefs::DumpProfile(world.DataDir(), before);
    std::vector<RewardedModelPtr> rewards = TwoItemsAndGold();
    rewards.push_back(Currency(RewardType::GEM, 9));
    screen->OpenLootBox(1, rewards);
    WaitForCounter();
    // Four taps reveal the two items, the gold and the gems; the fifth opens the summary. Each
    // wait lets a card finish, so no tap is spent on cutting one short.
    for (int i = 0; i < 5; ++i) {
        Tap();
        WaitForCard();
    }
    // The 0.7 s waited after the fifth tap and this 0.5 s make 1.2 s, more than the 1.05 s needed.
    world.StepSeconds(0.5f);  // DONE comes (4 - 1) × 0.35 s after the summary
    Tap();
    ASSERT_EQ(closes, 1);
    // The second dump reads the stored data, so a change made in memory must first have had its
    // chance to be written.
    world.StepFrames(2);  // the frame's commit
    std::ostringstream after;
    platform::prefs::DumpProfile(world.DataDir(), after);
    EXPECT_EQ(after.str(), before.str());
}

TEST_F(RewardScreen, AScreenHiddenBeforeDoneDoesNotHurryTheNextSummary) {
    screen->OpenRewardNow(TwoItemsAndGold());  // DONE 0.7 s from now
    world.StepSeconds(0.2f);
    screen->gameObject().SetActive(false);
    // Hiding the screen from outside counts as a close, even before DONE.
    EXPECT_EQ(closes, 1);
    screen->OpenRewardNow(TwoItemsAndGold());  // DONE 0.7 s from now, not 0.5
    // The first summary's timer had 0.5 s left when the second opened. Had it survived, the state
    // would be DONE by now; the second summary's own 0.7 s are still running.
    world.StepSeconds(0.6f);
    EXPECT_EQ(screen->State(), State::SUMMARY);
    world.StepSeconds(0.15f);
    EXPECT_EQ(screen->State(), State::DONE);
}

// Unlike hiding, which raises OnClose, tearing down the scene must stay silent, since listeners
// may be going away with it.
TEST_F(RewardScreen, AScreenDestroyedWhileShownCallsNobodyBack) {
    screen->OpenCrate(0, TwoItemsAndGold());
    WaitForCounter();
    // Replaces the scene that holds the screen. From here on `screen` must not be used; only the
    // counter in the fixture is read.
    world.BuildScene("Elsewhere", [] {});
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace qf::test
