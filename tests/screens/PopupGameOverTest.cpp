// The defeat popup: the offer's timing, the reload when the count runs out, and the revive
// video — paid once, waited for, and dropped when it closes early or the popup goes away.
#include "screens/PopupGameOver.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "platform/core/Time.h"

namespace qf::test {
namespace {

// Drives the defeat popup through the HUD with world time and taps, and judges it by the calls
// recorded on the fight, by what is shown, and by whether the main scene was built again. Each
// test begins with Lose(), which opens the offer, and then moves on in measured steps. Left alone,
// the offer ends in a reload between 5.8 and 6.1 s, and the timing and video tests lean on that
// window. The scripted sdk plays the video, so a test decides whether it is watched to the end or
// closed early.
class PopupGameOverTest : public HudFixture {
  protected:
    void Lose() {
        ShowHud();
        // Cleared after the HUD is up, so the counts hold only calls made from the popup's opening
        // on.
        fight.calls.clear();
        panel->PopupGameOver().Active();
    }
    void TapPath(const std::string& path) { TapAt(CentreOf(path)); }
    bool Reloaded() const { return mainBuilds > 1; }
    std::string Count() const {
        return Find("PopupGameOver/imgCard/imgClock/Text")
            ->GetComponent<platform::ui::Text>()
            ->text();
    }
    static constexpr const char* kRevive = "PopupGameOver/imgCard/btnRevive";
    static constexpr const char* kNoThanks = "PopupGameOver/imgCard/btnNoThanks";
};

TEST_F(PopupGameOverTest, OpeningStopsTheEnemyAndHidesTheFight) {
    Lose();
    EXPECT_EQ(fight.Count("StopAll"), 1);
    EXPECT_TRUE(Shown("PopupGameOver"));
    world.StepSeconds(0.7f);
    EXPECT_NEAR(Find("PanelPlaying/ControlButtons")->LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(PopupGameOverTest, NoThanksAppearsOnlyAfterThreeSeconds) {
    Lose();
    world.StepSeconds(2.9f);
    EXPECT_FALSE(Shown(kNoThanks));
    world.StepSeconds(0.2f);
    ASSERT_TRUE(Shown(kNoThanks));
    TapPath(kNoThanks);
    world.StepFrames(2);
    EXPECT_TRUE(Reloaded());
}

TEST_F(PopupGameOverTest, TheCountShowsFiveThenRunsDownAndReloads) {
    Lose();
    EXPECT_EQ(Count(), "5");
    world.StepSeconds(1.1f);
    EXPECT_EQ(Count(), "5") << "waits a quarter of its length first";
    // 1.1 + 2.5 = 3.6 s in: the count has left its opening wait and dropped from 5 to 2.
    world.StepSeconds(2.5f);
    EXPECT_EQ(Count(), "2");
    world.StepSeconds(2.2f);  // 5.8 s
    EXPECT_FALSE(Reloaded());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Reloaded());
}

TEST_F(PopupGameOverTest, ARewardedVideoRevivesOnceAndTheCountNeverReloads) {
    Lose();
    TapPath(kRevive);
    ASSERT_TRUE(sdk->Showing());
    sdk->WatchToEnd();
    world.StepFrames(1);
    EXPECT_EQ(fight.Count("Revive"), 1);
    EXPECT_EQ(fight.Count("ResetControlAI"), 1);
    EXPECT_FALSE(Shown("PopupGameOver"));
    EXPECT_TRUE(panel->gameObject().ActiveSelf()) << "the revive brought the HUD back";
    // Longer than the whole offer, so a count still running after the revive would reload here.
    world.StepSeconds(8.0f);
    EXPECT_FALSE(Reloaded());
    EXPECT_FALSE(Shown(kNoThanks));
}

TEST_F(PopupGameOverTest, TheCountWaitsWhileTheVideoShows) {
    Lose();
    world.StepSeconds(2.0f);
    TapPath(kRevive);
    ASSERT_TRUE(panel->PopupGameOver().VideoShowing());
    const std::string heldAt = Count();
    // 2 + 10 = 12 s is past both the three-second button and the reload, so either would show if
    // its timer ran on behind the video.
    world.StepSeconds(10.0f);
    EXPECT_FALSE(Reloaded());
    EXPECT_EQ(Count(), heldAt);
    EXPECT_FALSE(Shown(kNoThanks)) << "its timer waits too";
}

TEST_F(PopupGameOverTest, AVideoClosedEarlyLetsTheCountGoOnAndReload) {
    Lose();
    world.StepSeconds(1.0f);
    TapPath(kRevive);
    world.StepSeconds(4.0f);
    sdk->Close();
    world.StepFrames(1);
    EXPECT_FALSE(panel->PopupGameOver().VideoShowing());
    // About 5 s of offer time have run by the end of this step, though 9 s have passed since it
    // opened; the next 1.5 s take it to about 6.5 s and the reload.
    world.StepSeconds(4.0f);
    EXPECT_FALSE(Reloaded()) << "the offer had about 4.9 s left when the video opened";
    world.StepSeconds(1.5f);
    EXPECT_TRUE(Reloaded());
    EXPECT_EQ(fight.Count("Revive"), 0);
}

TEST_F(PopupGameOverTest, ASecondTapWhileTheVideoShowsAsksForNothing) {
    Lose();
    TapPath(kRevive);
    TapPath(kRevive);
    sdk->WatchToEnd();
    world.StepFrames(1);
    EXPECT_EQ(fight.Count("Revive"), 1);
}

TEST_F(PopupGameOverTest, AVideoClosedEarlyLeavesNothingThatPaysLater) {
    Lose();
    TapPath(kRevive);
    sdk->Close();
    world.StepFrames(1);
    // The next video, for whatever screen, must not revive the player.
    sdk->CompleteLoad();
    platform::GameObject* shop = platform::GameObject::Create("Shop");
    auto* screen = shop->AddComponent<platform::Component>();
    // The reward callback is empty, so a Revive counted after this video could only come from one
    // left behind by the closed video.
    ASSERT_TRUE(QuorvaneFighter::Scripts::API::Ads::AdsManager::Instance()->ShowRewardedVideo(
        *screen, [] {}));
    sdk->WatchToEnd();
    world.StepFrames(1);
    EXPECT_EQ(fight.Count("Revive"), 0);
}

TEST_F(PopupGameOverTest, AVideoThatPaysAfterThePopupWasDestroyedRevivesNobody) {
    Lose();
    TapPath(kRevive);
    // The scene goes while the video is still open, so the reward arrives after the popup it was
    // meant for.
    world.Engine().LoadSceneAsync("Main");
    world.StepFrames(2);
    ASSERT_TRUE(Reloaded());
    sdk->WatchToEnd();
    world.StepFrames(1);
    EXPECT_EQ(fight.Count("Revive"), 0);
}

TEST_F(PopupGameOverTest, ASecondDefeatAfterARevivesOpensAWholeOfferAgain) {
    Lose();
    TapPath(kRevive);
    sdk->WatchToEnd();
    world.StepSeconds(3.0f);
    sdk->CompleteLoad();
    panel->PopupGameOver().Active();
    EXPECT_TRUE(Shown(kRevive));
    EXPECT_TRUE(Shown("PopupGameOver/imgCard/imgClock/Text"));
    EXPECT_EQ(Count(), "5");
    // Counted from the second opening alone, 6.2 s reaches the reload, so the new offer began from
    // its full length.
    world.StepSeconds(6.2f);
    EXPECT_TRUE(Reloaded());
}

}  // namespace
}  // namespace qf::test
