// The reward screen in "Main": hidden over the home until something opens it; the daily
// reward's claim shows what it granted as a summary over a hidden stage, and the stage comes
// back when the player taps it away.
#include "scenes/RewardScreen.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "scenes/MainSceneFixture.h"
#include "screens/PopupDailyReward.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::PanelRewarded;
using QuorvaneFighter::Scripts::UI::PopupDailyReward;

class RewardScreenAtHome : public MainSceneFixture {
  protected:
    std::string TextOf(const std::string& path) {
        platform::GameObject* o = Object(path);
        auto* text = o ? o->GetComponent<platform::ui::Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }
};

TEST_F(RewardScreenAtHome, IsBuiltHiddenAboveTheHome) {
    LoadMain();
    platform::GameObject* canvas = Object(QuorvaneFighter::Scenes::kRewardCanvasName);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_NE(canvas->GetComponent<PanelRewarded>(), nullptr);
}

TEST_F(RewardScreenAtHome, TheDailyClaimShowsItsSummaryOverAHiddenStageUntilTappedAway) {
    CompleteTutorial();
    LoadMain();
    ASSERT_TRUE(Shown("CanvasHome/DailyReward"));
    world.StepSeconds(0.6f);
    const int gold = data().Gold();
    ASSERT_TRUE(world.Tap("DailyReward/Container/btnClaim"));
    const int granted = PopupDailyReward::Packages()[0].Gold;
    EXPECT_EQ(data().Gold(), gold + granted) << "the claim pays before the screen shows it";

    ASSERT_TRUE(Shown("CanvasRewarded/Summary"));
    EXPECT_EQ(TextOf("CanvasRewarded/Summary/ContentCurrency/txtGold"), std::to_string(granted));
    EXPECT_FALSE(Shown("CanvasRewarded/CrateHolder/Crate"));
    EXPECT_FALSE(ui().MapHolder->ActiveSelf()) << "the stage hides behind the screen";
    EXPECT_FALSE(ui().PlayerOnUI->gameObject().ActiveSelf());

    world.StepSeconds(0.5f);
    ASSERT_TRUE(world.Tap("CanvasRewarded/btnTapArea"));
    EXPECT_FALSE(Shown(QuorvaneFighter::Scenes::kRewardCanvasName));
    EXPECT_TRUE(ui().MapHolder->ActiveSelf());
    EXPECT_TRUE(ui().PlayerOnUI->gameObject().ActiveSelf());
    EXPECT_EQ(data().Gold(), gold + granted) << "showing it paid nothing more";
}

}  // namespace
}  // namespace qf::test
