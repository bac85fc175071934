/*
 * Checks the attribution log, the cloud services controller and the built-in remote config. The
 * controller works in two steps: it asks the current package for its dependency status and, if
 * that is available, fetches the remote data and reports the outcome. A scripted package holds
 * both callbacks back, so the tests choose each answer and the moment it arrives, even after the
 * package has been replaced. The controller and the current package are static state, so tests
 * that set them reset both at the end.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "services/AttributionTracking.h"
#include "services/CloudServicesController.h"
#include "services/RemoteConfigHandle.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Scripts::API::CloudServices;
using BaseFeatures::API::AttributionTracking;
using BaseFeatures::API::LocalAttributionSink;
using QuorvaneFighter::Scripts::Definition::Enums::LootBoxType;
using QuorvaneFighter::Scripts::Definition::Enums::RewardType;

// A file that cannot be opened gives an empty list, so a missing log shows up as a wrong line
// count.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(AttributionTracking, ARewardedVideoSendsItsThreeEventsInOrder) {
    HeadlessWorld world;
    AttributionTracking::SetSink(std::make_shared<LocalAttributionSink>(world.DataDir()));
    AttributionTracking::RewardedAdsShow();
    AttributionTracking::RewardedAdsDisplayed();
    AttributionTracking::RewardedAdsCompleted();
    // The sink is let go before the file is read back, so nothing more is written while the lines
    // are checked.
    AttributionTracking::SetSink(nullptr);
    const auto lines = Lines(world.DataDir() / "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // Only the start of each line is compared, because the time that follows changes. The raw
    // strings also fix the key order: the event name comes first.
    EXPECT_THAT(lines[0], ::testing::StartsWith(R"({"event":"af_rewarded_show","time":")"));
    EXPECT_THAT(lines[1], ::testing::StartsWith(R"({"event":"af_rewarded_displayed",)"));
    EXPECT_THAT(lines[2], ::testing::StartsWith(R"({"event":"af_rewarded_completed",)"));
    EXPECT_TRUE(world.Logged("af_rewarded_completed"));
}

// A package whose answers the test chooses.
class ScriptedCloud final : public ICloudServices {
  public:
    DependencyStatus status = DependencyStatus::Available;
    TaskState fetchState = TaskState::Completed;
    ConfigInfo info;
    int activations = 0;
    // The callbacks are kept, not run. An empty one therefore means the controller never asked,
    // which is how the tests prove that no fetch was made.
    std::function<void(DependencyStatus)> pendingCheck;
    std::function<void(TaskState)> pendingFetch;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        pendingCheck = done;
    }
    void FetchAsync(double expiration, std::function<void(TaskState)> done) override {
        // Checked inside the fake, so every test that reaches a fetch also proves the controller
        // passes an expiration of zero.
        EXPECT_EQ(expiration, 0.0);
        pendingFetch = done;
    }
    ConfigInfo Info() const override { return info; }
    void ActivateAsync() override { ++activations; }
};

struct CloudFixture : ::testing::Test {
    HeadlessWorld world;
    std::shared_ptr<ScriptedCloud> cloud = std::make_shared<ScriptedCloud>();
    // Current returns a reference to the shared slot, so assigning to it installs the package.
    // This has to happen before Initialize, which asks whatever is there.
    void SetUp() override { ICloudServices::Current() = cloud; }
    void TearDown() override {
        CloudServicesController::Reset();
        ICloudServices::Current() = nullptr;
    }
};

TEST_F(CloudFixture, MissingDependenciesAreLoggedOnceAndNothingIsFetched) {
    CloudServicesController::Initialize();
    // Until the check answers, the status is already an unavailable one, so an unanswered check is
    // not mistaken for a working service.
    EXPECT_EQ(CloudServicesController::Instance().Status(), DependencyStatus::UnavailableOther);
    cloud->pendingCheck(DependencyStatus::UnavailableMissing);
    EXPECT_EQ(
        world.CountLogged("Could not resolve all cloud service dependencies: UnavailableMissing"),
        1);
    EXPECT_FALSE(cloud->pendingFetch);
    EXPECT_FALSE(world.Logged("Fetching data..."));
}

TEST_F(CloudFixture, EachFetchOutcomeIsLoggedAsItHappened) {
    struct Case {
        TaskState state;
        FetchStatus last;
        FetchFailureReason reason;
        const char* first;
        const char* second;
        int activations;
    };
    // The state given to the callback decides the first message, and the stored record decides the
    // second. The failure reason matters only for a failed fetch, so the other rows leave it at
    // Invalid.
    const Case cases[] = {
        {TaskState::Completed, FetchStatus::Success, FetchFailureReason::Invalid,
         "Fetch completed successfully!",
         "Remote data loaded and ready (last fetch time 01/15/2026 00:00:00).", 1},
        {TaskState::Faulted, FetchStatus::Failure, FetchFailureReason::Error,
         "Fetch encountered an error.", "Fetch failed for unknown reason", 0},
        {TaskState::Faulted, FetchStatus::Failure, FetchFailureReason::Throttled,
         "Fetch encountered an error.", "Fetch throttled until 01/15/2026 01:00:00", 0},
        {TaskState::Canceled, FetchStatus::Pending, FetchFailureReason::Invalid, "Fetch canceled.",
         "Latest Fetch call still pending.", 0},
    };
    for (const Case& c : cases) {
        world.ClearLogs();
        // The same package serves every row, so its counter and the logs are cleared or an earlier
        // row would satisfy the checks.
        cloud->activations = 0;
        cloud->info.LastFetchStatus = c.last;
        cloud->info.LastFetchFailureReason = c.reason;
        cloud->info.FetchTime = platform::clock::DateTime::Now();
        // The test clock stands at midnight and no frame is stepped, so adding 3600 seconds gives
        // the 01:00:00 expected in the throttled message.
        cloud->info.ThrottledEndTime = platform::clock::DateTime::Now().AddSeconds(3600);
        CloudServicesController::Initialize();
        cloud->pendingCheck(DependencyStatus::Available);
        EXPECT_TRUE(world.Logged("Fetching data..."));
        // From the second row on, the previous round had already finished, so this also proves
        // that Initialize starts over instead of keeping the old result.
        EXPECT_FALSE(CloudServicesController::Instance().Initialized());
        cloud->pendingFetch(c.state);
        EXPECT_TRUE(world.Logged(c.first)) << c.first;
        EXPECT_TRUE(world.Logged(c.second)) << c.second;
        EXPECT_EQ(cloud->activations, c.activations);
        // Initialized means the fetch has answered, not that it succeeded: it is also true after
        // an error or a cancellation. Activation happens only in the completed row.
        EXPECT_TRUE(CloudServicesController::Instance().Initialized());
    }
}

// The answers come back to the package that was asked, whatever the current package is by then.
TEST(CloudServicesController, AnswersArriveAfterThePackageWasSwappedOrShutDown) {
    struct Case {
        const char* name;
        bool swapBeforeCheck;  // otherwise before the fetch answers
        bool gone;             // the asked package is dropped instead of replaced
        std::vector<const char*> logged;
    };
    const Case cases[] = {
        {"SwappedBeforeTheCheckAnswers",
         true,
         false,
         {"Fetching data...", "Fetch completed successfully!", "Remote data loaded and ready"}},
        {"SwappedBeforeTheFetchAnswers",
         false,
         false,
         {"Fetch completed successfully!", "Remote data loaded and ready"}},
        {"ShutDownBeforeTheCheckAnswers",
         true,
         true,
         {"The cloud services were shut down before the remote config could be fetched"}},
        {"ShutDownBeforeTheFetchAnswers",
         false,
         true,
         {"Fetch completed successfully!",
          "The cloud services were shut down before the fetch answered; nothing is activated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        auto asked = std::make_shared<ScriptedCloud>();
        asked->info.LastFetchStatus = FetchStatus::Success;
        auto other = std::make_shared<ScriptedCloud>();
        // The replacement carries a failure record. If the controller read the current package
        // instead of the one it asked, the log would say that the fetch failed.
        other->info.LastFetchStatus = FetchStatus::Failure;
        ICloudServices::Current() = asked;
        CloudServicesController::Initialize();
        // Copied out because the callback is stored inside the package, which may be destroyed
        // before the answer is given.
        auto check = asked->pendingCheck;
        std::function<void(TaskState)> fetch;
        const auto swap = [&] {
            ICloudServices::Current() = c.gone ? nullptr : other;
            // The test drops its own reference too, so the package is really gone unless the
            // controller itself keeps it alive.
            if (c.gone) asked.reset();
        };
        if (c.swapBeforeCheck) swap();
        check(DependencyStatus::Available);
        if (!c.swapBeforeCheck) {
            // The fetch callback has to be taken before the swap, since a dropped package takes
            // its stored callback with it.
            fetch = asked->pendingFetch;
            ASSERT_TRUE(fetch);
            swap();
        } else if (!c.gone) {
            fetch = asked->pendingFetch;
            ASSERT_TRUE(fetch) << "the fetch goes to the package that answered the check";
        }
        // Empty only when the package was shut down before the check answered: no fetch was
        // started, so there is nothing to answer.
        if (fetch) fetch(TaskState::Completed);
        for (const char* line : c.logged) EXPECT_TRUE(world.Logged(line)) << line;
        EXPECT_FALSE(world.Logged("Fetch failed")) << "the other package's record was read";
        EXPECT_FALSE(other->pendingFetch);
        EXPECT_EQ(other->activations, 0);
        // After a shutdown there is no package left to inspect, and the expected log lines carry
        // the proof. After a swap, the package that was asked must be activated exactly once.
        if (asked) {
            EXPECT_EQ(asked->activations, 1);
        }
        CloudServicesController::Reset();
        ICloudServices::Current() = nullptr;
    }
}

TEST(LocalCloudServices, AnswersOnLaterFramesAndReadsTheOptionalConfigFile) {
    HeadlessWorld world;
    auto local = std::make_shared<LocalCloudServices>(world.DataDir());
    ICloudServices::Current() = local;
    CloudServicesController::Initialize();
    // The local package must not answer inside Initialize itself; its answers arrive over the next
    // few frames.
    EXPECT_FALSE(world.Logged("Fetching data..."));
    world.StepFrames(3);
    EXPECT_TRUE(world.Logged("Fetch completed successfully!"));
    // No config file exists yet, so this shows that a missing file counts as a successful fetch.
    EXPECT_TRUE(world.Logged("Remote data loaded and ready"));

    // The temporary stream closes at the end of this statement, so the broken file is fully
    // written before the next fetch reads it.
    std::ofstream(world.DataDir() / "remote_config.json") << "{not json";
    world.ClearLogs();
    CloudServicesController::Initialize();
    world.StepFrames(3);
    EXPECT_TRUE(world.Logged("Fetch encountered an error."));
    EXPECT_TRUE(world.Logged("Fetch failed for unknown reason"));
    CloudServicesController::Reset();
    ICloudServices::Current() = nullptr;
}

TEST(RemoteConfigHandle, HoldsTheBuiltInValuesWhateverWasFetched) {
    HeadlessWorld world;
    // The file names a price of 1 for the SIMPLE box. A handle that took it over would fail the
    // first check below, which expects 100.
    std::ofstream(world.DataDir() / "remote_config.json") << R"({"LootBoxPrices":{"SIMPLE":1}})";
    RemoteConfigHandle::Initialize();
    const RemoteConfigHandle& config = *RemoteConfigHandle::Instance();
    using Offer = QuorvaneFighter::Scripts::Models::Data::LootBoxPrice::Offer;
    EXPECT_EQ(config.LootBoxPrices.at(LootBoxType::SIMPLE).RetailItem,
              (Offer{1, 100, RewardType::GOLD}));
    // Buying in bulk is cheaper than ten single boxes: 900 instead of 1000 here, 3500 instead of
    // 4000 for ADVANCE and 450 instead of 500 for ULTRA.
    EXPECT_EQ(config.LootBoxPrices.at(LootBoxType::SIMPLE).BulkItem,
              (Offer{10, 900, RewardType::GOLD}));
    EXPECT_EQ(config.LootBoxPrices.at(LootBoxType::ADVANCE).RetailItem,
              (Offer{1, 400, RewardType::GOLD}));
    EXPECT_EQ(config.LootBoxPrices.at(LootBoxType::ADVANCE).BulkItem,
              (Offer{10, 3500, RewardType::GOLD}));
    EXPECT_EQ(config.LootBoxPrices.at(LootBoxType::ULTRA).RetailItem,
              (Offer{1, 50, RewardType::GEM}));
    EXPECT_EQ(config.LootBoxPrices.at(LootBoxType::ULTRA).BulkItem,
              (Offer{10, 450, RewardType::GEM}));
    EXPECT_EQ(config.EnemyProperties.BaseHealth, 50);
    EXPECT_EQ(config.EnemyProperties.BaseDamage, 10);
    EXPECT_FLOAT_EQ(config.EnemyProperties.MinCooldownDefend, 4.0f);
}

}  // namespace
}  // namespace qf::test
