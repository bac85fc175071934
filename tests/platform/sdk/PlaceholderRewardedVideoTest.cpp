/*
 * Runs the placeholder rewarded-video package in a headless world through load, show, click,
 * reward and close, and compares the events it raises with exact lists. EventLog turns the
 * separate events into one ordered list of strings, so a single comparison checks both what
 * happened and in which order. The fixture tests build the package directly in fill mode and reach
 * its card through ShowVideo; the parameterized test goes through MakeRewardedVideo and plays one
 * script against each mode. The log has to be attached before the first frame is stepped, or the
 * initialization event would be missed.
 */
#include "platform/sdk/PlaceholderRewardedVideo.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/RewardedVideoFactory.h"
#include "platform/ui/Canvas.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::Time;
using platform::sdk::AdError;
using platform::sdk::AdPlaceholderCard;
using platform::sdk::IRewardedVideo;
using platform::sdk::PlaceholderFill;
using platform::sdk::PlaceholderRewardedVideo;
using ::testing::ElementsAre;

// Every event the package raises, by name (with the error for failures).
class EventLog {
  public:
    void Attach(IRewardedVideo& ads) {
        // Each subscriber keeps its own copy of the name but only a pointer to this log, so the
        // log must stay where it is for as long as the package can raise events.
        const auto plain = [this](platform::Event<>& event, std::string name) {
            event.Subscribe([this, name] { names.push_back(name); });
        };
        // Failures carry their description into the entry: a load error described as "No fill" is
        // logged as "load failed: No fill".
        const auto failure = [this](platform::Event<const AdError&>& event, std::string name) {
            event.Subscribe(
                [this, name](const AdError& e) { names.push_back(name + ": " + e.description); });
        };
        plain(ads.initializationCompleted, "initialized");
        plain(ads.available, "available");
        plain(ads.unavailable, "unavailable");
        plain(ads.opened, "opened");
        plain(ads.rewarded, "rewarded");
        plain(ads.clicked, "clicked");
        plain(ads.closed, "closed");
        failure(ads.loadFailed, "load failed");
        failure(ads.showFailed, "show failed");
    }
    bool Has(const std::string& name) const {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::vector<std::string> names;
};

class PlaceholderTest : public ::testing::Test {
  protected:
    // The package is created and the log attached before the frame is stepped, so each test body
    // starts with "initialized" already in the log.
    void SetUp() override {
        world.BuildScene("Arena", [] {});
        ads = std::make_unique<PlaceholderRewardedVideo>(PlaceholderFill::Fill);
        log.Attach(*ads);
        world.StepFrames(1);
    }

    // Loads a video and shows it; the card is on screen afterwards.
    AdPlaceholderCard& ShowVideo() {
        ads->LoadRewardedVideo();
        // A load is still pending after 0.4 s and finished after 0.6 s, so this wait is long
        // enough for the video to be ready.
        world.StepSeconds(0.6f);
        EXPECT_TRUE(ads->IsRewardedVideoAvailable());
        ads->ShowRewardedVideo();
        world.StepFrames(1);
        EXPECT_NE(ads->Card(), nullptr);
        return *ads->Card();
    }

    HeadlessWorld world;
    EventLog log;
    // Declared last and so destroyed first: the log that its events write to and the world are
    // still alive while the package goes away.
    std::unique_ptr<PlaceholderRewardedVideo> ads;
};

TEST_F(PlaceholderTest, StartsOnALaterFrameAndLoadsInHalfASecondOfRealTime) {
    EXPECT_THAT(log.names, ElementsAre("initialized"));
    EXPECT_TRUE(ads->IsInitialized());
    ads->LoadRewardedVideo();
    EXPECT_TRUE(ads->IsLoading());
    // Game time standing still does not hold a load up.
    Time::SetTimeScale(0.0f);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    // 0.4 s and 0.2 s make 0.6 s in total, past the half second, all of it with the time scale at
    // zero.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    EXPECT_FALSE(ads->IsLoading());
    EXPECT_THAT(log.names, ElementsAre("initialized", "available"));
}

TEST_F(PlaceholderTest, AVideoWatchedToTheEndReportsEachStepInOrder) {
    AdPlaceholderCard& card = ShowVideo();
    // Showing uses the loaded video up, which is why "unavailable" follows "opened" before
    // anything is pressed.
    EXPECT_THAT(log.names, ElementsAre("initialized", "available", "opened", "unavailable"));
    card.AdvertisementButton().Press();
    world.StepSeconds(5.1f);
    // The reward and the close in the same frame still arrive in that order.
    card.CloseButton().Press();
    world.StepFrames(1);
    EXPECT_THAT(log.names, ElementsAre("initialized", "available", "opened", "unavailable",
                                       "clicked", "rewarded", "closed"));
    EXPECT_EQ(ads->Card(), nullptr);
}

TEST_F(PlaceholderTest, ANewVideoLoadsWhileTheCardShows) {
    ShowVideo();
    // The first video is already used up by showing it, so a second load is accepted while its
    // card is still on screen.
    ads->LoadRewardedVideo();
    world.StepSeconds(0.6f);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    // Only one card at a time.
    ads->ShowRewardedVideo();
    world.StepFrames(1);
    // The refusal has the same text as a show with nothing loaded, although a video is available
    // here; the open card is the reason.
    EXPECT_TRUE(log.Has("show failed: No video ready to show"));
}

TEST_F(PlaceholderTest, APackageGoingAwayMidVideoTakesItsCardAndGivesTimeBack) {
    ShowVideo();
    ads.reset();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Six seconds is longer than the 5.1 s after which a watched video pays out, so a countdown
    // that outlived the package would show up as "rewarded".
    world.StepSeconds(6.0f);
    EXPECT_FALSE(log.Has("rewarded"));
}

// The command line's --ads modes, through the factory the program uses: load, load once more
// when the first brought nothing, show.
struct ModeCase {
    const char* name;
    platform::app::AdsMode mode;
    std::vector<std::string> events;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class PlaceholderModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PlaceholderModeTest, LoadsAndShowsAsTheModeSays) {
    HeadlessWorld world;
    world.BuildScene("Arena", [] {});
    std::shared_ptr<IRewardedVideo> ads = platform::sdk::MakeRewardedVideo(GetParam().mode);
    EventLog log;
    log.Attach(*ads);
    world.StepFrames(1);
    ads->LoadRewardedVideo();
    world.StepSeconds(0.6f);
    // Fill has its video after the first load and skips this. NoFill fails a second time here, and
    // Fail gets its video on this second try, only to fail when showing it.
    if (!ads->IsRewardedVideoAvailable()) {
        ads->LoadRewardedVideo();
        world.StepSeconds(0.6f);
    }
    // Read just before the show, so a show that fails can be checked to have left the time scale
    // alone.
    const float timeScale = Time::TimeScale();
    ads->ShowRewardedVideo();
    world.StepFrames(2);
    EXPECT_EQ(log.names, GetParam().events);
    // Holds in each mode for a different reason: Fill has used its video up, NoFill never had one,
    // and Fail has lost its video to the failed show.
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    const bool showing = log.Has("opened");
    // An open card stops game time; without "opened" in the log the scale must be what it was.
    EXPECT_EQ(Time::TimeScale(), showing ? 0.0f : timeScale);
}

// The last argument names each test after its case instead of its index, so the names must be
// unique and usable in a GoogleTest test name.
INSTANTIATE_TEST_SUITE_P(
    AdsModes, PlaceholderModeTest,
    ::testing::Values(ModeCase{"Fill",
                               platform::app::AdsMode::Fill,
                               {"initialized", "available", "opened", "unavailable"}},
                      ModeCase{"NoFill",
                               platform::app::AdsMode::NoFill,
                               {"initialized", "load failed: No fill", "load failed: No fill",
                                "show failed: No video ready to show"}},
                      ModeCase{
                          "Fail",
                          platform::app::AdsMode::Fail,
                          {"initialized",
                           "load failed: Load failed: the advertisement server did not answer",
                           "available", "show failed: Show failed: the video could not play"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
