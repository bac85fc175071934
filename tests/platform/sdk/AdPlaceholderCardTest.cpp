/*
 * Plays through the life of the placeholder ad card in a headless world: it holds game time at
 * zero, counts down on real time, gives the reward, and puts the old time scale back when it goes.
 * Show in the fixture wires the card's callbacks to counters. The tests then step the world, press
 * buttons directly or through pointer input, and compare the counters and the clock. The card can
 * vanish during a step, so its survival is asked of the `card` reference and not of the object
 * itself.
 */
#include "platform/sdk/AdPlaceholderCard.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::Time;
using platform::sdk::AdPlaceholderCard;

class AdPlaceholderCardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.BuildScene("Arena", [] {});
    }

    // The returned reference is good only while the card lives. After a step that may have
    // destroyed it, use `card` instead.
    AdPlaceholderCard& Show(float seconds = 5.0f) {
        AdPlaceholderCard::Callbacks callbacks;
        callbacks.onRewarded = [this] { ++rewards; };
        callbacks.onClicked = [this] { ++clicks; };
        callbacks.onClosed = [this] { ++closes; };
        card = AdPlaceholderCard::Show(seconds, std::move(callbacks));
        return *card.Get();
    }

    HeadlessWorld world;
    platform::ObjectRef<AdPlaceholderCard> card;
    int rewards = 0;
    int clicks = 0;
    int closes = 0;
};

TEST_F(AdPlaceholderCardTest, HoldsGameTimeAndCountsDownOnRealTime) {
    // A scale other than 1 shows that closing restores the earlier value and does not simply set
    // 1.
    Time::SetTimeScale(0.5f);
    AdPlaceholderCard& shown = Show();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(shown.CountdownText().text(), "5");
    EXPECT_EQ(shown.StatusText().text(), "Reward in 5 s\nClosing now gives no reward.");

    const float gameTime = Time::GameTime();
    world.StepSeconds(2.0f);
    EXPECT_EQ(Time::GameTime(), gameTime);
    // Two of the five seconds have gone on real time while the game clock stood still.
    EXPECT_EQ(shown.CountdownText().text(), "3");
    // 2.0 + 2.9 = 4.9 s, just short of the reward; the 0.2 s after it passes the mark at 5.1 s.
    world.StepSeconds(2.9f);
    EXPECT_EQ(rewards, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(shown.RewardEarned());
    EXPECT_EQ(shown.CountdownText().text(), "✔");
    // Still held: the player has not closed it yet.
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    shown.CloseButton().Press();
    // The time scale is back as soon as the button is pressed, while the card itself goes in the
    // next frame.
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(closes, 1);
    world.StepFrames(1);
    EXPECT_FALSE(card.IsAlive());
    // Game time runs again at the old pace.
    const float resumed = Time::GameTime();
    // The frame that removed the card already ran with game time moving.
    EXPECT_GT(resumed, gameTime);
    world.StepSeconds(1.0f);
    // One real second at a scale of 0.5 is half a second of game time.
    EXPECT_NEAR(Time::GameTime(), resumed + 0.5f, 1e-3f);
}

TEST_F(AdPlaceholderCardTest, ClosingBeforeTheEndGivesNoRewardEver) {
    AdPlaceholderCard& shown = Show();
    world.StepSeconds(2.0f);
    // No frame runs between the two presses, so the second one reaches a card that is closing but
    // still there.
    shown.CloseButton().Press();
    shown.CloseButton().Press();  // a second press of a closing card counts once
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // With the two seconds before, this goes well past the five-second mark, so a countdown left
    // running would show up as a reward.
    world.StepSeconds(6.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdPlaceholderCardTest, DrawsAboveEveryCanvasAndOutlivesASceneLoad) {
    // Gives the game a canvas with a high sorting order for the card to beat.
    world.BuildScene("Arena", [] {
        platform::GameObject::Create("PanelGameplay")
            ->AddComponent<platform::ui::Canvas>()
            ->sortingOrder = 1000;
    });
    AdPlaceholderCard& shown = Show();
    EXPECT_GT(shown.GetComponent<platform::ui::Canvas>()->sortingOrder, 1000);

    // Building another scene must leave the card alive, time held and the countdown running to its
    // reward.
    world.BuildScene("Main", [] {});
    ASSERT_TRUE(card.IsAlive());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    world.StepSeconds(5.1f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdPlaceholderCardTest, TouchesReachTheCardAndNothingUnderIt) {
    platform::render::Screen::SetSize(540, 960);
    // Input state is global, so it is cleared here and again at the end to keep touches from
    // passing between tests.
    platform::input::Input::Reset();
    int gamePresses = 0;
    world.BuildScene("Arena", [&gamePresses] {
        platform::GameObject* hud = platform::ui::NewUiObject("PanelGameplay", nullptr);
        hud->AddComponent<platform::ui::Canvas>();
        hud->AddComponent<platform::ui::GraphicRaycaster>();
        platform::GameObject* attack = platform::ui::NewUiObject("BtnAttack", &hud->transform());
        // The game's button fills the whole screen, so a touch that gets through the card anywhere
        // would count as a game press.
        platform::ui::Stretch(platform::ui::RectOf(*attack));
        attack->AddComponent<platform::ui::Image>();
        attack->AddComponent<platform::ui::Button>()->onClick.AddListener(
            [&gamePresses] { ++gamePresses; });
    });
    AdPlaceholderCard& shown = Show();
    world.StepFrames(1);
    // Taps the middle of a widget through pointer input instead of calling Press, so the search
    // for what lies under the finger is tested too. Down and up each get a frame of their own.
    const auto tap = [this](const platform::Component& widget) {
        const glm::vec2 p =
            platform::ui::ScreenRect(platform::ui::RectOf(widget.gameObject())).Center();
        platform::input::Input::PointerDown(platform::input::kMouseFinger, p);
        world.StepFrames(1);
        platform::input::Input::PointerUp(platform::input::kMouseFinger, p);
        world.StepFrames(1);
    };
    tap(shown.AdvertisementButton());
    EXPECT_EQ(clicks, 1);
    // A corner of the screen is backdrop: the game's button under it stays untouched.
    platform::input::Input::PointerDown(platform::input::kMouseFinger, {8, 8});
    world.StepFrames(1);
    platform::input::Input::PointerUp(platform::input::kMouseFinger, {8, 8});
    world.StepFrames(1);
    EXPECT_EQ(gamePresses, 0);
    tap(shown.CloseButton());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(gamePresses, 0);
    platform::input::Input::Reset();
}

TEST_F(AdPlaceholderCardTest, TappingTheAdvertisementIsAClickNotAClose) {
    AdPlaceholderCard& shown = Show();
    // The click is reported while the card stays open, so the player can still close it or wait
    // for the reward.
    shown.AdvertisementButton().Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(card.IsAlive());
}

TEST_F(AdPlaceholderCardTest, ACardDestroyedWithoutClosingStillGivesTimeBack) {
    Time::SetTimeScale(0.75f);
    AdPlaceholderCard& shown = Show();
    // The close button is not used, so the card's destruction has to restore the scale. Without
    // that the game would stay frozen at zero.
    platform::GameObject::Destroy(&shown.gameObject());
    world.StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.75f);
}

}  // namespace
}  // namespace qf::test
