// The loot box screen: the carousel's turning order, the texts of the box in front, purchases
// that charge first and then add the boxes' own rewards, the shortage answer, the video's one
// reward per show, and the fade-out that ends once.
#include "screens/lootbox/PanelLootBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../PopupsFixture.h"
#include "platform/sdk/ScriptedRewardedVideo.h"
#include "scenes/InventoryScene.h"
#include "scenes/LootBoxScreen.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigHandle.h"

namespace qf::test {
namespace {

using platform::sdk::ScriptedRewardedVideo;
using QuorvaneFighter::Scripts::API::Ads::AdsManager;
using QuorvaneFighter::Scripts::API::CloudServices::RemoteConfigHandle;
using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::Models::Data::RewardedModelPtr;
using QuorvaneFighter::Scripts::UI::PanelLootBox;
using QuorvaneFighter::Scripts::UI::PopupNotEnough;

// The same numbers select a model and, when the screen opens, the place it stands on: 0 in front,
// 1 the previous box's place, 2 the next box's.
constexpr int kSimple = 0, kAdvance = 1, kUltra = 2;

// What one call of the screen's OpenLootBox handed over: the box type and the reward cards.
struct Opening {
    int box;
    std::vector<RewardedModelPtr> cards;
};

// Opens the loot box screen over a home canvas, with a scripted video in place of real ads and a
// recorder in place of the box opening. Tests act through taps or the screen's click handlers,
// then compare the recorded openings with the balances in Data().
class PanelLootBoxTest : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        RemoteConfigHandle::Initialize();
        BuildHome();
        StartAds(video);

        screen = QuorvaneFighter::Scenes::BuildLootBoxScreen(*canvas);
        // Under the popups, as the home canvas has it.
        screen->transform().SetAsFirstSibling();
        camera = platform::GameObject::Create("Main Camera");
        shortage = Popup<PopupNotEnough>(QuorvaneFighter::Scenes::kShortagePopupName);
        QuorvaneFighter::Scenes::WireLootBoxScreen(*screen, camera->transform(), shortage);
        // Records the hand-over, so a test can add up the cards and hold the sum against the
        // change in the balance.
        screen->OpenLootBox = [this](int box, std::vector<RewardedModelPtr> cards) {
            openings.push_back({box, std::move(cards)});
        };
        Open();
    }

    void Open() {
        screen->gameObject().SetActive(true);
        world.StepSeconds(1.0f);  // the slides and the staggered intros
    }
    DataManager& Data() { return *DataManager::Singleton(); }
    // Adds the amounts on the cards of one type; a type without cards gives 0.
    int Total(const Opening& o, RewardType type) const {
        int sum = 0;
        for (const auto& card : o.cards) sum += card->Type == type ? card->Amount : 0;
        return sum;
    }
    // Counts the cards themselves, unlike Total, whatever amount each one carries.
    int ItemCards(const Opening& o) const {
        int n = 0;
        for (const auto& card : o.cards) n += card->Type == RewardType::COMMON_CARD ? 1 : 0;
        return n;
    }
    std::string Label(const char* button) {
        platform::Transform* t = screen->transform().Find(std::string("PanelLootBox/") + button);
        return t->Find("Text")->gameObject().GetComponent<platform::ui::Text>()->text();
    }
    glm::vec3 ModelAt(int box) const { return screen->Model(box)->LocalPosition(); }

    // Shared with the ads set up in SetUp, so a test can play the viewer: open, reward, close or
    // load the next video.
    std::shared_ptr<ScriptedRewardedVideo> video = std::make_shared<ScriptedRewardedVideo>();
    PanelLootBox* screen = nullptr;
    platform::GameObject* camera = nullptr;
    PopupNotEnough* shortage = nullptr;
    std::vector<Opening> openings;
};

// Arrows to tap from the opening position, where simple is in front, and the box that must end up
// there.
struct TurnCase {
    const char* name;
    std::vector<const char*> arrows;
    int front;
};
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class CarouselTurn : public PanelLootBoxTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CarouselTurn, TheArrowsBringTheBoxesToTheFrontInTheirOrder) {
    for (const char* arrow : GetParam().arrows) {
        ASSERT_TRUE(world.Tap(arrow));
        // Longer than a turn, since the arrows take taps again within 0.3 s. Without this wait the
        // next tap would be ignored.
        world.StepSeconds(0.4f);
    }
    const int front = GetParam().front;
    EXPECT_EQ(screen->_currentBoxType(), front);
    // Exact equality: a model has to land on its cached place, not merely near it, or errors would
    // add up over many turns.
    EXPECT_EQ(ModelAt(front), screen->CachedPlace(0));
    EXPECT_EQ(ModelAt(screen->_previousBox()), screen->CachedPlace(1));
    EXPECT_EQ(ModelAt(screen->_nextBox()), screen->CachedPlace(2));
}

// Next runs through the boxes as 0, 2, 1 and previous as 0, 1, 2, so three steps back return to
// simple.
INSTANTIATE_TEST_SUITE_P(
    Turns, CarouselTurn,
    ::testing::Values(TurnCase{"NextFromSimpleBringsUltra", {"btnNext"}, kUltra},
                      TurnCase{"PreviousFromSimpleBringsAdvance", {"btnPrevious"}, kAdvance},
                      TurnCase{"NextTwiceBringsAdvance", {"btnNext", "btnNext"}, kAdvance},
                      TurnCase{"PreviousThriceComesRound",
                               {"btnPrevious", "btnPrevious", "btnPrevious"},
                               kSimple}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelLootBoxTest, TheArrowsIgnoreTapsWhileTheBoxesMove) {
    ASSERT_TRUE(world.Tap("btnNext"));
    EXPECT_FALSE(screen->ArrowsTakeTaps());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(screen->ArrowsTakeTaps());
}

TEST_F(PanelLootBoxTest, ReopeningShowsSimpleInFrontWithTheModelsBackInPlace) {
    // Turns the carousel first, so that reopening has something to put back.
    ASSERT_TRUE(world.Tap("btnNext"));
    world.StepSeconds(0.4f);
    screen->OnDeActive(0.5f);
    // Outlasts the 0.5 s fade-out, after which the screen must be inactive.
    world.StepSeconds(1.0f);
    ASSERT_FALSE(screen->gameObject().ActiveSelf());
    Open();
    EXPECT_EQ(screen->_currentBoxType(), kSimple);
    for (int box = 0; box < 3; ++box) EXPECT_EQ(ModelAt(box), screen->CachedPlace(box));
}

struct TextCase {
    const char* name;
    // Steps back from simple. They equal the box's number, since previous brings 0, 1, 2 in turn.
    int turnsPrevious;
    const char* single;
    const char* bundle;
    const char* chance;
    const char* video;
};
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class FrontTexts : public PanelLootBoxTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FrontTexts, TheButtonsAndRangesShowTheBoxInFront) {
    for (int i = 0; i < GetParam().turnsPrevious; ++i) {
        // Calls the handler directly; the wait after it lets the turn finish before the next one.
        screen->PreviousOnClicked();
        world.StepSeconds(0.4f);
    }
    EXPECT_EQ(Label("btnBuyX1"), GetParam().single);
    EXPECT_EQ(Label("btnBuyX10"), GetParam().bundle);
    EXPECT_EQ(Label("btnGetX3"), GetParam().video);
    EXPECT_EQ(screen->TmpCurrencyChance->text(), GetParam().chance);
}

// Sprite 0 marks gold and sprite 1 gems. A bundle costs less than ten single boxes: 900 against
// 1000, 3500 against 4000 and 450 against 500. The video gives fewer boxes the dearer the type: 3,
// 2, then 1.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FrontTexts,
    ::testing::Values(TextCase{"Simple", 0, "100<sprite=0>X1", "900<sprite=0>X10",
                               "<sprite=0>4 - 10", "获取 X3"},
                      TextCase{"Advance", 1, "400<sprite=0>X1", "3500<sprite=0>X10",
                               "<sprite=0>20 - 40   <sprite=1>1 - 3", "获取 X2"},
                      TextCase{"Ultra", 2, "50<sprite=1>X1", "450<sprite=1>X10",
                               "<sprite=0>60 - 100   <sprite=1>5 - 8", "获取 X1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelLootBoxTest, TheBoxIsChargedBeforeItsOwnGoldIsAdded) {
    // Exactly the price of one simple box, so the balance passes through 0. It is set before the
    // subscription, which keeps this change out of the recorded values.
    Data().SetGold(100);
    std::vector<int> shown;
    Data().EventSetGold.Subscribe([&](int v) { shown.push_back(v); });
    ASSERT_TRUE(world.Tap("btnBuyX1"));
    ASSERT_EQ(openings.size(), 1u);
    const int own = Total(openings[0], RewardType::GOLD);
    EXPECT_GE(own, 4);
    EXPECT_LE(own, 10);
    // Two notifications in this order: the charge (100 - 100 = 0), then the box's gold. One
    // combined update, or the reward first, would give another list.
    EXPECT_EQ(shown, (std::vector<int>{0, own}));
    EXPECT_EQ(Data().Gold(), own);
    EXPECT_EQ(Total(openings[0], RewardType::GEM), 0) << "a simple box never gives gems";
}

TEST_F(PanelLootBoxTest, ABalanceNearTheTopKeepsEveryCoinOfTheBox) {
    // Adding a box's 4 to 10 gold before the charge could run past the largest int. With the
    // charge first, the balance drops to INT_MAX - 105 and the reward fits.
    Data().SetGold(INT_MAX - 5);
    screen->BuyX1Clicked();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(Data().Gold(), INT_MAX - 5 - 100 + Total(openings[0], RewardType::GOLD));
}

TEST_F(PanelLootBoxTest, ShortOfGoldOpensTheShortagePopupAndChargesNothing) {
    // One coin less than the price.
    Data().SetGold(99);
    ASSERT_TRUE(world.Tap("btnBuyX1"));
    EXPECT_TRUE(shortage->gameObject().ActiveSelf());
    EXPECT_EQ(Data().Gold(), 99);
    EXPECT_TRUE(openings.empty());
}

TEST_F(PanelLootBoxTest, UltraIsPaidInGems) {
    screen->NextOnClicked();
    world.StepSeconds(0.4f);
    // Exactly 50 + 450, so both purchases can be paid without counting on gems won from the first.
    Data().SetGem(500);
    screen->BuyX1Clicked();
    screen->BuyX10Clicked();
    ASSERT_EQ(openings.size(), 2u);
    // Reckons from the cards themselves, as the amounts are drawn at random within the type's
    // range.
    EXPECT_EQ(Data().Gem(), 500 - 50 - 450 + Total(openings[0], RewardType::GEM) +
                                Total(openings[1], RewardType::GEM));
    EXPECT_EQ(openings[0].box, kUltra);
}

TEST_F(PanelLootBoxTest, ABundleOfTenAdvancedBoxesGivesTenTimesTheCurrencyAndAtMostSixItems) {
    screen->PreviousOnClicked();
    world.StepSeconds(0.4f);
    Data().SetGold(3500);
    screen->BuyX10Clicked();
    ASSERT_EQ(openings.size(), 1u);
    const Opening& o = openings[0];
    EXPECT_EQ(o.box, kAdvance);
    // Ten times the single box's range: 20 to 40 gold gives 200 to 400, and 1 to 3 gems gives 10
    // to 30.
    EXPECT_GE(Total(o, RewardType::GOLD), 200);
    EXPECT_LE(Total(o, RewardType::GOLD), 400);
    EXPECT_GE(Total(o, RewardType::GEM), 10);
    EXPECT_LE(Total(o, RewardType::GEM), 30);
    // The items are not multiplied like the currency: the whole bundle holds between one and six
    // item cards.
    EXPECT_LE(ItemCards(o), 6);
    EXPECT_GE(ItemCards(o), 1);
}

TEST_F(PanelLootBoxTest, GoingToTheShopFromTheShortageClosesTheScreen) {
    screen->BuyX1Clicked();
    // Lets the shortage popup come up, so that its shop button can be tapped.
    world.StepSeconds(0.6f);
    ASSERT_TRUE(world.Tap("btnShopGold"));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

TEST_F(PanelLootBoxTest, ClosingTheShortagePopupKeepsTheScreen) {
    screen->BuyX1Clicked();
    world.StepSeconds(0.6f);
    // Closes the popup by its own fade-out without choosing the shop, so the loot box screen must
    // stay and go on taking touches.
    shortage->OnDeActive(0.2f);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(screen->gameObject().ActiveSelf());
    EXPECT_TRUE(screen->TakesTouches());
}

TEST_F(PanelLootBoxTest, AVideoWatchedToTheEndOpensTheBoxesOfTheTypeInFrontThen) {
    const int gold = Data().Gold();
    ASSERT_TRUE(world.Tap("btnGetX3"));
    ASSERT_TRUE(video->Showing());
    screen->PreviousOnClicked();  // the type in front when the reward comes is the one given
    video->WatchToEnd();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].box, kAdvance);
    const int own = Total(openings[0], RewardType::GOLD);
    // Two advanced boxes of 20 to 40 gold each, the number on that box's video button.
    EXPECT_GE(own, 2 * 20);
    EXPECT_LE(own, 2 * 40);
    EXPECT_EQ(Data().Gold(), gold + own) << "nothing is charged";
}

TEST_F(PanelLootBoxTest, OneVideoPaysOneRewardHoweverOftenTheButtonIsTapped) {
    // Both clicks come before the video is watched, so they may leave one pending reward between
    // them, not two.
    screen->GetX3Clicked();
    screen->GetX3Clicked();
    video->WatchToEnd();
    video->CompleteLoad();
    video->WatchToEnd();  // the package repeats itself: nothing is pending any more
    EXPECT_EQ(openings.size(), 1u);
}

TEST_F(PanelLootBoxTest, AVideoClosedEarlyGivesNothingNowOrWithTheNextVideo) {
    screen->GetX3Clicked();
    video->Open();
    // Closed without a Reward call, so the pending reward must be dropped here. If it were kept,
    // the next video would pay twice.
    video->Close();
    video->CompleteLoad();
    screen->GetX3Clicked();
    video->WatchToEnd();
    EXPECT_EQ(openings.size(), 1u);
}

TEST_F(PanelLootBoxTest, AVideoThatPaysAfterTheScreenClosedGivesNothing) {
    const int gold = Data().Gold();
    screen->GetX3Clicked();
    video->Open();
    // No time is stepped after this call, so the reward arrives while the fade-out has only begun.
    // Starting to close is already enough to give it up.
    screen->OnDeActive(0.5f);
    video->Reward();
    video->Close();
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(Data().Gold(), gold);
}

// A fade-out of the given length and the moment its completion is due.
struct FadeCase {
    const char* name;
    float duration;
    float ends;  // the longer of the body's slide and the header's 0.5 s
};
void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << c.name;
}

class FadeOutEnd : public PanelLootBoxTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeOutEnd, TheFadeOutCompletesOnceAfterTheLongerSlide) {
    int completions = 0;
    screen->FadeOut(GetParam().duration, [&] { ++completions; });
    // Stops 0.05 s before the expected end; the step of 0.1 s below then carries the time to 0.05
    // s after it. The completion must fall between the two.
    world.StepSeconds(GetParam().ends - 0.05f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(screen->LootBoxHolder->gameObject().ActiveSelf());
    world.StepSeconds(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(screen->LootBoxHolder->gameObject().ActiveSelf());
    // Time enough for a second completion to show, if the body and the header each reported their
    // own end.
    world.StepSeconds(1.5f);
    EXPECT_EQ(completions, 1);
}

// The end is the longer of the two slides: 0.25 against 0.5 gives 0.5, and 1.0 against 0.5 gives
// 1.0. The equal pair checks that a tie still completes once.
INSTANTIATE_TEST_SUITE_P(Durations, FadeOutEnd,
                         ::testing::Values(FadeCase{"ShorterBody", 0.25f, 0.5f},
                                           FadeCase{"EqualSlides", 0.5f, 0.5f},
                                           FadeCase{"LongerBody", 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
