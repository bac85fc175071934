/*
 * Drives the rewarded-video manager through a scripted video package and checks when it loads,
 * whom it pays and what it reports. Attribution events, payouts and OnRewarded calls are written
 * to one shared journal, so a test can compare their order across sources. The manager lives in a
 * built scene and subscribes in its first frame; only after that does the package announce that it
 * has started, which triggers the first load request. The later tests cover the manager across
 * scene loads and then run it over the desktop placeholder package, where time is stepped instead
 * of events being scripted.
 */
#include "services/AdsManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/PlaceholderRewardedVideo.h"
#include "platform/sdk/ScriptedRewardedVideo.h"
#include "services/AttributionTracking.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using BaseFeatures::API::AttributionTracking;
using platform::GameObject;
using platform::sdk::ScriptedRewardedVideo;
using QuorvaneFighter::Scripts::API::Ads::AdsManager;
using ::testing::ElementsAre;

// One shared record of what happened, in order: attribution events, payouts, OnRewarded.
using Journal = std::vector<std::string>;

// The sink shares ownership of the journal, so the record outlives whichever of the test and the
// tracking lets go of it first.
class JournalSink final : public BaseFeatures::API::IAttributionSink {
  public:
    explicit JournalSink(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void NoParameterEvent(const std::string& name) override { journal_->push_back(name); }

  private:
    std::shared_ptr<Journal> journal_;
};

// Stands for a screen that asks for a video (the game-over popup, the shop, ...).
class AskingScreen : public platform::Component {};

class AdsManagerTest : public ::testing::Test {
  protected:
    // The order matters: the sink is in place before the manager can report anything, and the
    // frame runs Start before the package announces itself. Each test therefore begins with one
    // load request already made and no video ready.
    void SetUp() override {
        AttributionTracking::SetSink(std::make_shared<JournalSink>(journal));
        world.BuildScene("Loading", [this] { MakeManager(); });
        world.StepFrames(1);  // Start subscribes
        sdk->CompleteInitialization();
    }
    // The sink is static state, so without this the next test would still report into this test's
    // journal.
    void TearDown() override { AttributionTracking::SetSink(nullptr); }

    // Kept apart from SetUp because a test can build the loading scene again and so create a
    // second manager on the same package.
    void MakeManager() { GameObject::Create("AdsManager")->AddComponent<AdsManager>(sdk); }

    AdsManager& Ads() { return *AdsManager::Instance(); }

    AskingScreen& NewScreen(const char* name) {
        return *GameObject::Create(name)->AddComponent<AskingScreen>();
    }

    // Shows a video for `screen` whose payout writes `paid` into the journal.
    bool Ask(AskingScreen& screen, std::string paid) {
        return Ads().ShowRewardedVideo(
            screen, [this, paid = std::move(paid)] { journal->push_back(paid); });
    }

    // Counts managers on root objects of both the active scene and the one that survives loads,
    // since a duplicate could sit in either. A manager on a child object would not be counted.
    int CountManagers() {
        int n = 0;
        for (platform::Scene* scene :
             {&world.Engine().ActiveScene(), &world.Engine().SurvivorScene()}) {
            for (const auto& root : scene->RootObjects()) {
                n += root->GetComponent<AdsManager>() ? 1 : 0;
            }
        }
        return n;
    }

    HeadlessWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<ScriptedRewardedVideo> sdk = std::make_shared<ScriptedRewardedVideo>();
};

TEST_F(AdsManagerTest, FailedLoadsAreRetriedFiveTimesThenNoMore) {
    ASSERT_EQ(sdk->LoadRequests(), 1);  // the load asked for once the package started
    // The first request comes from SetUp. Failures one to five each add a request, taking the
    // count from 1 to 6, and the sixth failure adds none.
    const int expectedAfterFailure[] = {2, 3, 4, 5, 6, 6};
    for (int failure = 0; failure < 6; ++failure) {
        sdk->FailLoad();
        EXPECT_EQ(sdk->LoadRequests(), expectedAfterFailure[failure]) << "failure " << failure + 1;
    }
    EXPECT_EQ(Ads().RetryLoadRewardedVideo(), 0);
}

TEST_F(AdsManagerTest, AShowAfterTheRetriesRanOutAsksForAFreshLoad) {
    for (int i = 0; i < 6; ++i) sdk->FailLoad();
    ASSERT_FALSE(sdk->IsLoading());
    AskingScreen& shop = NewScreen("Shop");
    // The try is refused because no video is ready, yet it still has an effect: it starts request
    // 7 after the automatic retries have stopped.
    EXPECT_FALSE(Ask(shop, "gold"));
    EXPECT_EQ(sdk->LoadRequests(), 7);
    // While that load runs, another try does not stack a second request.
    EXPECT_FALSE(Ask(shop, "gold"));
    EXPECT_EQ(sdk->LoadRequests(), 7);
    sdk->CompleteLoad();
    EXPECT_TRUE(Ask(shop, "gold"));
    sdk->WatchToEnd();
    // The two refused tries leave no trace: neither a show event nor a second payout appears.
    EXPECT_THAT(*journal, ElementsAre("af_rewarded_show", "af_rewarded_displayed", "gold",
                                      "af_rewarded_completed"));
}

TEST_F(AdsManagerTest, AnOpenedVideoGivesBackAllRetries) {
    sdk->FailLoad();
    sdk->FailLoad();
    // Two failures use two of the five retries. The count returns to full once a video has opened,
    // so a later run of failures gets all five again.
    ASSERT_EQ(Ads().RetryLoadRewardedVideo(), 3);
    sdk->CompleteLoad();
    ASSERT_TRUE(Ask(NewScreen("Shop"), "gold"));
    sdk->Open();
    EXPECT_EQ(Ads().RetryLoadRewardedVideo(), AdsManager::kLoadRetries);
}

TEST_F(AdsManagerTest, UnavailableAndShowFailureAskForALoadWithoutSpendingARetry) {
    sdk->CompleteLoad();
    sdk->Expire();
    // An expired video makes the manager ask again at once: request 1 came from SetUp and this is
    // request 2. The failed show below makes it 3.
    EXPECT_EQ(sdk->LoadRequests(), 2);
    sdk->CompleteLoad();
    ASSERT_TRUE(Ask(NewScreen("Shop"), "gold"));
    sdk->FailShow();
    EXPECT_EQ(sdk->LoadRequests(), 3);
    // Only failed loads spend retries, so neither the expiry nor the failed show may lower the
    // count.
    EXPECT_EQ(Ads().RetryLoadRewardedVideo(), AdsManager::kLoadRetries);
}

TEST_F(AdsManagerTest, NoVideoReadyReturnsFalseAndReportsNothing) {
    AskingScreen& popup = NewScreen("PopupGameOver");
    EXPECT_FALSE(Ask(popup, "revive"));
    // A refused request must not leave its payout behind, or the next reward would pay a screen
    // that never showed a video.
    EXPECT_FALSE(Ads().HasPendingReward());
    // A reward the package reports anyway pays nobody who was refused.
    sdk->Reward();
    // The completion event is sent even for a reward with no one to pay, and no show event comes
    // before it.
    EXPECT_THAT(*journal, ElementsAre("af_rewarded_completed"));
}

TEST_F(AdsManagerTest, AVideoWatchedToTheEndPaysOnceBeforeTheCompletionIsReported) {
    int notified = 0;
    // Journalling the notification beside the payout proves the order: the asking screen is paid
    // first, then OnRewarded fires, and the completion event comes last.
    Ads().OnRewarded.Subscribe([&] {
        ++notified;
        journal->push_back("OnRewarded");
    });
    sdk->CompleteLoad();
    ASSERT_TRUE(Ask(NewScreen("PopupGameOver"), "revive"));
    sdk->WatchToEnd();
    EXPECT_THAT(*journal, ElementsAre("af_rewarded_show", "af_rewarded_displayed", "revive",
                                      "OnRewarded", "af_rewarded_completed"));
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(Ads().HasPendingReward());
}

// Every way a show can end without the reward; the next video must pay its own screen once.
struct UnpaidEnding {
    const char* name;
    // A plain function pointer is enough because the endings capture nothing; each one receives
    // the package it has to drive.
    void (*end)(ScriptedRewardedVideo&);
    friend void PrintTo(const UnpaidEnding& e, std::ostream* os) { *os << e.name; }
};

class AdsManagerUnpaidTest : public AdsManagerTest,
                             public ::testing::WithParamInterface<UnpaidEnding> {};

TEST_P(AdsManagerUnpaidTest, AShowEndedWithoutRewardNeverPaysLater) {
    AskingScreen& shop = NewScreen("Shop");
    AskingScreen& lootBoxes = NewScreen("LootBox");
    sdk->CompleteLoad();
    ASSERT_TRUE(Ask(shop, "shop gold"));
    GetParam().end(*sdk);
    // The payout must be dropped as soon as the show ends, not when the next one replaces it.
    EXPECT_FALSE(Ads().HasPendingReward());

    sdk->CompleteLoad();
    ASSERT_TRUE(Ask(lootBoxes, "loot boxes"));
    sdk->WatchToEnd();
    // Counting entries instead of comparing the whole journal lets both endings share the test,
    // since only one of them opens the video and the events differ.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "loot boxes"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "shop gold"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, AdsManagerUnpaidTest,
    ::testing::Values(UnpaidEnding{"ClosedEarly",
                                   [](ScriptedRewardedVideo& s) {
                                       // Opened and closed with no Reward in between, which is how
                                       // a player leaves a video early.
                                       s.Open();
                                       s.Close();
                                   }},
                      UnpaidEnding{"ShowFailed", [](ScriptedRewardedVideo& s) { s.FailShow(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ASecondShowWhileAVideoIsOnScreenIsRefusedAndTheFirstStillPays) {
    sdk->CompleteLoad();
    ASSERT_TRUE(Ask(NewScreen("Shop"), "shop gold"));
    sdk->Open();
    sdk->CompleteLoad();  // the next video arrives while the first plays
    // A video is ready at this point, so the refusal can only come from the one already playing.
    // It must also leave the first screen's payout in place.
    EXPECT_FALSE(Ask(NewScreen("LootBox"), "loot boxes"));
    sdk->Reward();
    sdk->Close();
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "shop gold"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "loot boxes"), 0);
    // Closed: the ready video can be shown now.
    EXPECT_TRUE(Ask(NewScreen("LootBox"), "loot boxes"));
}

TEST_F(AdsManagerTest, ARewardForADestroyedScreenIsNeverDelivered) {
    struct Case {
        const char* name;
        int framesAfterDestroy;  // 0: the reward comes before the destroy has happened
    };
    // Destroying takes effect when a frame runs. With 0 frames the screen still exists but is
    // already marked, and with 1 frame it is gone; neither may be paid.
    for (const Case c : {Case{"DestroyPending", 0}, Case{"Destroyed", 1}}) {
        journal->clear();
        sdk->CompleteLoad();
        AskingScreen& spin = NewScreen("LuckySpin");
        ASSERT_TRUE(Ask(spin, "multiplied gold")) << c.name;
        sdk->Open();
        GameObject::Destroy(&spin.gameObject());
        world.StepFrames(c.framesAfterDestroy);
        sdk->Reward();
        sdk->Close();
        // The video was watched, so its completion is still reported although nothing is paid out.
        EXPECT_THAT(*journal, ElementsAre("af_rewarded_show", "af_rewarded_displayed",
                                          "af_rewarded_completed"))
            << c.name;
        EXPECT_TRUE(world.Logged("after the screen that asked for it was gone")) << c.name;
    }
}

TEST_F(AdsManagerTest, OneManagerSurvivesSceneLoadsAndADuplicateRemovesItself) {
    AdsManager* first = AdsManager::Instance();
    world.BuildScene("Main", [this] { NewScreen("PopupGameOver"); });
    world.StepFrames(1);
    EXPECT_EQ(AdsManager::Instance(), first);

    // The loading scene again makes a second manager, which must go and leave the first alone.
    world.BuildScene("Loading", [this] { MakeManager(); });
    // The frames let the second manager notice the first and be removed before the managers are
    // counted.
    world.StepFrames(2);
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(CountManagers(), 1);
    // One subscriber means the duplicate left no handler on the package; a second one would handle
    // each reward twice. The load count still at 1 shows it asked for nothing either.
    EXPECT_EQ(sdk->rewarded.Count(), 1u);
    EXPECT_EQ(sdk->LoadRequests(), 1);

    // A screen of the reloaded scene is asked for, the scene reloads mid-video: nobody is paid.
    sdk->CompleteLoad();
    world.BuildScene("Main", [this] { NewScreen("PopupGameOver"); });
    ASSERT_TRUE(Ask(*GameObject::Find("PopupGameOver")->GetComponent<AskingScreen>(), "revive"));
    sdk->Open();
    // The rebuilt scene holds a new object with the same name. The payout belongs to the old
    // screen, so it must not pass to its namesake.
    world.BuildScene("Main", [this] { NewScreen("PopupGameOver"); });
    sdk->Reward();
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "revive"), 0);
}

// The package announced itself before anyone listened, so the manager cannot wait for that event
// and has to check the state itself when it starts.
TEST(AdsManagerStart, APackageThatStartedBeforeTheManagerStillGetsALoadRequest) {
    HeadlessWorld world;
    auto sdk = std::make_shared<ScriptedRewardedVideo>();
    sdk->CompleteInitialization();
    world.BuildScene("Loading",
                     [sdk] { GameObject::Create("AdsManager")->AddComponent<AdsManager>(sdk); });
    // Nothing is requested while the scene is being built; the request comes from the first frame.
    EXPECT_EQ(sdk->LoadRequests(), 0);
    world.StepFrames(1);
    EXPECT_EQ(sdk->LoadRequests(), 1);
}

// The wrapper over the desktop package as `--ads` sets it up: one screen asks once everything
// has settled, and the player sits the whole countdown out before closing.
struct DesktopCase {
    const char* name;
    platform::sdk::PlaceholderFill fill;
    bool shown;
    std::vector<std::string> journal;
    int failedLoads;  // by the time the screen asks, and after its try
    int failedLoadsAfter;
    friend void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.name; }
};

class AdsManagerDesktopTest : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(AdsManagerDesktopTest, TheModePlaysOutAsThePlayerWouldSeeIt) {
    const DesktopCase& c = GetParam();
    HeadlessWorld world;
    auto journal = std::make_shared<Journal>();
    AttributionTracking::SetSink(std::make_shared<JournalSink>(journal));
    auto sdk = std::make_shared<platform::sdk::PlaceholderRewardedVideo>(c.fill);
    world.BuildScene("Loading",
                     [sdk] { GameObject::Create("AdsManager")->AddComponent<AdsManager>(sdk); });
    // Long enough for the automatic retries to run out, so the screen's own try is the only
    // request left to tell apart.
    world.StepSeconds(4.0f);
    EXPECT_EQ(world.CountLogged("Rewarded video failed to load"), c.failedLoads);

    world.BuildScene("Main", [] { GameObject::Create("Shop")->AddComponent<AskingScreen>(); });
    auto& shop = *GameObject::Find("Shop")->GetComponent<AskingScreen>();
    const bool shown =
        AdsManager::Instance()->ShowRewardedVideo(shop, [journal] { journal->push_back("paid"); });
    EXPECT_EQ(shown, c.shown);
    world.StepSeconds(5.5f);
    // When no video is on screen there is no card, and so nothing to close.
    if (platform::sdk::AdPlaceholderCard* card = sdk->Card()) card->CloseButton().Press();
    world.StepFrames(2);
    EXPECT_EQ(*journal, c.journal);
    EXPECT_EQ(world.CountLogged("Rewarded video failed to load"), c.failedLoadsAfter);
    // Whatever a video did to the game's time, it must run at normal speed again after every mode,
    // including those where no video played.
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    // This suite has no TearDown, so the static sink is cleared by hand.
    AttributionTracking::SetSink(nullptr);
}

using platform::sdk::PlaceholderFill;
INSTANTIATE_TEST_SUITE_P(
    AdsModes, AdsManagerDesktopTest,
    ::testing::Values(
        DesktopCase{"Fill",
                    PlaceholderFill::Fill,
                    true,
                    {"af_rewarded_show", "af_rewarded_displayed", "paid", "af_rewarded_completed"},
                    0,
                    0},
        // Five retries after the first failure, then only the screen's try asks again.
        DesktopCase{"NoFill", PlaceholderFill::NoFill, false, {}, 6, 7},
        // The retry brings a video, but it cannot play; the reload after that fails once more
        // and its retry succeeds.
        DesktopCase{"Fail", PlaceholderFill::Fail, true, {"af_rewarded_show"}, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
