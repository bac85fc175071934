// The shop: its free-gold offer pays 200 gold once for a video watched to the end, never for a
// video cut short or shown by another screen, and the balance never wraps.
#include "screens/PanelShop.h"

#include <gmock/gmock.h>

#include <climits>
#include <memory>
#include <ostream>

#include "PopupsFixture.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/ScriptedRewardedVideo.h"
#include "services/AdsManager.h"

namespace qf::test {
namespace {

using platform::sdk::ScriptedRewardedVideo;
using QuorvaneFighter::Scripts::API::Ads::AdsManager;
using QuorvaneFighter::Scripts::UI::PanelShop;
using QuorvaneFighter::Scripts::UI::SaturatingAdd;

// Has no behaviour. It only serves as an owner other than the shop when a rewarded video is
// requested.
class OtherScreen : public platform::Component {};

// Each test starts with the shop open and faded in, and with ads running on a scripted video. The
// tests play the ad package's part by calling WatchToEnd, Open, Close, Expire or CompleteLoad on
// that video.
class PanelShopTest : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        BuildHome();
        // The ads manager gets its video before the shop is switched on, so the offer can be used
        // as soon as SetUp ends.
        StartAds(video);
        shop = Popup<PanelShop>(QuorvaneFighter::Scenes::kPanelShopName);
        ASSERT_NE(shop, nullptr);
        shop->gameObject().SetActive(true);
        world.StepSeconds(1.0f);  // the fade-in and its 0.8 s completion
    }
    DataManager& Data() { return *DataManager::Singleton(); }

    // Shared with the ads manager, so a test can drive the same video that the manager shows.
    std::shared_ptr<ScriptedRewardedVideo> video = std::make_shared<ScriptedRewardedVideo>();
    PanelShop* shop = nullptr;
};

TEST_F(PanelShopTest, TheFreeOfferShowsItsTwoHundredGold) {
    auto* quantity = canvas->Find("PanelShop/Scroll View/Content/PanelSpecialOffer")
                         ->Find("ShopItem_FreeGold/TxtQuantity")
                         ->gameObject()
                         .GetComponent<platform::ui::Text>();
    EXPECT_EQ(quantity->text(), "200");
}

TEST_F(PanelShopTest, AVideoWatchedToTheEndPaysTwoHundredGoldOnceAndStoresIt) {
    const int gold = Data().Gold();
    ASSERT_TRUE(world.Tap("BtnBuy"));
    ASSERT_TRUE(video->Showing());
    video->WatchToEnd();
    EXPECT_EQ(Data().Gold(), gold + 200);
    // Reads the preference directly, so a payment that changed only the balance in memory would
    // fail.
    EXPECT_EQ(platform::prefs::Prefs::GetInt("pref_gold"), gold + 200);

    // A second video runs to its end without another purchase. The reward was used up by the first
    // one, so the balance must stay at 200 above the start.
    video->CompleteLoad();
    video->WatchToEnd();  // the package repeats itself: nothing is pending any more
    EXPECT_EQ(Data().Gold(), gold + 200);
}

TEST_F(PanelShopTest, AVideoClosedEarlyLeavesNothingThatAnotherScreensVideoWouldPay) {
    const int gold = Data().Gold();
    shop->WatchOnClicked(PanelShop::kFreeGold);
    video->Open();
    video->Close();
    // Closing before the end must drop the pending reward at once. If it stayed, the next video
    // watched on any screen would pay the shop's gold.
    EXPECT_FALSE(AdsManager::Instance()->HasPendingReward());

    OtherScreen& other = *platform::GameObject::Create("GameOver")->AddComponent<OtherScreen>();
    int otherPaid = 0;
    video->CompleteLoad();
    ASSERT_TRUE(AdsManager::Instance()->ShowRewardedVideo(other, [&] { ++otherPaid; }));
    video->WatchToEnd();

    EXPECT_EQ(otherPaid, 1);
    EXPECT_EQ(Data().Gold(), gold) << "the shop's reward died with its own video";
}

TEST_F(PanelShopTest, NoVideoReadyGivesNothing) {
    const int gold = Data().Gold();
    // Takes the ready video away. The click must then leave no pending reward either, since a
    // later video could pay it.
    video->Expire();
    shop->WatchOnClicked(PanelShop::kFreeGold);
    EXPECT_FALSE(video->Showing());
    EXPECT_FALSE(AdsManager::Instance()->HasPendingReward());
    EXPECT_EQ(Data().Gold(), gold);
}

TEST_F(PanelShopTest, ABalanceNearTheTopStopsAtTheLargestInt) {
    // Adding 200 here would pass the largest int by 150, so the balance has to stop there and not
    // turn negative.
    Data().SetGold(INT_MAX - 50);
    shop->WatchOnClicked(PanelShop::kFreeGold);
    video->WatchToEnd();
    EXPECT_EQ(Data().Gold(), INT_MAX);
}

TEST_F(PanelShopTest, TheStageHidesOnceTheShopIsInAndReturnsWhenItLeaves) {
    int hidden = 0, shown = 0;
    shop->SetDeactivateMap = [&] { ++hidden; };
    shop->SetActiveMap = [&] { ++shown; };
    // SetUp has already opened the shop once, so it is switched off and on again to start a new
    // fade-in with the counters in place.
    shop->gameObject().SetActive(false);
    shop->gameObject().SetActive(true);
    world.StepSeconds(0.7f);
    EXPECT_EQ(hidden, 0) << "not before 0.8 s";
    // Brings the time since opening to 0.9 s, just past the 0.8 s completion.
    world.StepSeconds(0.2f);
    EXPECT_EQ(hidden, 1);

    shop->OnDeActive(0.5f);
    EXPECT_EQ(shown, 1) << "at once";
    // The stage is back while the shop is still fading out over it, so nothing empty shows in
    // between.
    EXPECT_TRUE(shop->gameObject().ActiveSelf());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(shop->gameObject().ActiveSelf());
}

TEST_F(PanelShopTest, AShopClosedDuringItsFadeInLeavesTheStageShown) {
    bool stageShown = true;
    shop->SetDeactivateMap = [&] { stageShown = false; };
    shop->SetActiveMap = [&] { stageShown = true; };
    shop->gameObject().SetActive(false);
    shop->gameObject().SetActive(true);
    world.StepSeconds(0.3f);
    shop->OnDeActive(0.2f);
    // Runs to 1.8 s after opening, well past the 0.8 s at which the fade-in would have hidden the
    // stage. A completion still alive after the close would leave stageShown false.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(stageShown);
    EXPECT_FALSE(shop->gameObject().ActiveSelf());
}

struct AddCase {
    const char* name;
    int a, b, sum;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of AddCase.
void PrintTo(const AddCase& c, std::ostream* out) {
    *out << c.name;
}

class SaturatingGold : public ::testing::TestWithParam<AddCase> {};

TEST_P(SaturatingGold, AddsWithoutWrapping) {
    EXPECT_EQ(SaturatingAdd(GetParam().a, GetParam().b), GetParam().sum);
}

// Signed overflow is undefined in C++, so the limits are tested from both sides: INT_MAX - 200
// plus 200 fits exactly, INT_MAX - 1 plus 200 is held at the top, and INT_MIN + 5 minus 10 is held
// at the bottom.
INSTANTIATE_TEST_SUITE_P(Sums, SaturatingGold,
                         ::testing::Values(AddCase{"Plain", 40, 200, 240},
                                           AddCase{"ExactlyTheTop", INT_MAX - 200, 200, INT_MAX},
                                           AddCase{"PastTheTop", INT_MAX - 1, 200, INT_MAX},
                                           AddCase{"PastTheBottom", INT_MIN + 5, -10, INT_MIN}));

}  // namespace
}  // namespace qf::test
