/*
 * Exercises scheduled callbacks and float progressions by stepping a test world a fixed number of
 * frames, each 1/64 of a second. Work is registered with the world's driver under an instance id:
 * schedules use the component's own id, while progressions use the id of its game object, so
 * killing one group leaves the other running. The world is created first in every test because the
 * animations are stepped through its driver.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/core/GameObject.h"

namespace {

using BaseFeatures::AnimationExtensions;
using qf::test::TweenWorld;

// Has no behaviour of its own; it supplies a component whose instance id differs from that of its
// game object.
struct Keeper : platform::Component {};

TEST(DOSchedule, WithTimeZeroFiresOnTheSecondStep) {
    TweenWorld world;
    int fired = 0;
    AnimationExtensions::DOSchedule(
        5, [&] { ++fired; }, 0.0f);
    world.StepFrames(1);
    EXPECT_EQ(fired, 0);
    world.StepFrames(1);
    EXPECT_EQ(fired, 1);
    world.StepFrames(10);
    EXPECT_EQ(fired, 1);
    // A schedule that has fired must also leave the driver, or its id would stay occupied.
    EXPECT_FALSE(world.driver->IsRegistered(5));
}

TEST(DOSchedule, FiresTheFrameAfterItsTimeHasPassed) {
    TweenWorld world;
    int fired = 0;
    auto* keeper = platform::GameObject::Create("keeper")->AddComponent<Keeper>();
    auto s = AnimationExtensions::DOSchedule(
        *keeper, [&] { ++fired; }, 0.5f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_TRUE(world.driver->IsRegistered(keeper->GetInstanceID()));
    // Half a second is exactly 32 frames. Reaching the time is not enough, it has to be passed, so
    // the callback waits for frame 33.
    world.StepFrames(32);
    EXPECT_EQ(fired, 0);
    world.StepFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST(DOSchedule, LoopFiresEveryCycleUntilCancelled) {
    TweenWorld world;
    int fired = 0;
    auto* keeper = platform::GameObject::Create("keeper")->AddComponent<Keeper>();
    AnimationExtensions::DOScheduleLoop(
        *keeper, [&] { ++fired; }, 0.25f);
    // A cycle of 0.25 seconds takes 16 frames plus the one that passes the end, so three firings
    // need 3 * 17 = 51 frames.
    world.StepFrames(3 * 17);
    EXPECT_EQ(fired, 3);
    AnimationExtensions::CancelSchedule(*keeper);
    world.StepSeconds(2.0f);
    EXPECT_EQ(fired, 3);
}

TEST(DOKill, StopsTweensOfTheObjectButNotTheSchedulesOfItsComponent) {
    TweenWorld world;
    auto* keeper = platform::GameObject::Create("keeper")->AddComponent<Keeper>();
    int scheduled = 0;
    int completed = 0;
    std::vector<float> values;
    AnimationExtensions::DOSchedule(
        *keeper, [&] { ++scheduled; }, 0.25f);
    auto progression = AnimationExtensions::DOFloatProgression(
        *keeper, 2, 4, [&](float v) { values.push_back(v); });
    progression->OnComplete([&] { ++completed; });
    progression->Play();

    // Although a component is passed, the kill acts on the id of its game object, which is where
    // the progression stands.
    AnimationExtensions::DOKill(*keeper);
    EXPECT_TRUE(progression->IsPlaying()) << "killed, not completed";
    world.StepSeconds(2.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(values.size(), 1u) << "only the value applied by Play";
    EXPECT_EQ(scheduled, 1) << "a schedule is keyed by the component, not its object";

    auto again = AnimationExtensions::DOSchedule(
        *keeper, [&] { ++scheduled; }, 0.25f);
    // The null callback is deliberate: the progression must run to its end with nobody receiving
    // the values.
    auto tween = AnimationExtensions::DOFloatProgression(keeper->transform(), 0, 1, nullptr);
    tween->Play();
    AnimationExtensions::CancelSchedule(*keeper);
    EXPECT_TRUE(world.driver->IsRegistered(keeper->gameObject().GetInstanceID()));
    EXPECT_FALSE(world.driver->IsRegistered(keeper->GetInstanceID()));
    world.StepSeconds(1.5f);
    EXPECT_EQ(scheduled, 1);
    // Reaching the end clears the playing state, whereas the kill above left it set, so IsPlaying
    // alone cannot tell whether an animation is still being stepped.
    EXPECT_FALSE(tween->IsPlaying()) << "the tween ran to its end";
}

TEST(DOFloatProgression, IsNotPlayedAndHandsTheInterpolatedValue) {
    TweenWorld world;
    auto* keeper = platform::GameObject::Create("keeper")->AddComponent<Keeper>();
    std::vector<float> values;
    auto f = AnimationExtensions::DOFloatProgression(*keeper, 10, 20,
                                                     [&](float v) { values.push_back(v); });
    EXPECT_EQ(f->GetInstanceID(), keeper->gameObject().GetInstanceID());
    EXPECT_FALSE(f->IsPlaying());
    world.StepFrames(5);
    EXPECT_TRUE(values.empty());
    // Four frames of duration make each step a quarter of the way, 2.5 here. Play itself applies
    // the start value, so four frames yield five values, all exactly representable as floats.
    f->SetCurve(BaseFeatures::PresetCurves::Linear()).SetDuration(4.0f / 64.0f);
    f->Play();
    world.StepFrames(4);
    EXPECT_EQ(values, (std::vector<float>{10, 12.5f, 15, 17.5f, 20}));
}

TEST(ChangeFloat, PlayWithNewEndsRestartsARunningProgression) {
    TweenWorld world;
    std::vector<float> values;
    auto f = std::make_shared<BaseFeatures::ChangeFloat>(9, 0.0f, 1.0f);
    f->SetUpdateCallback([&](float v) { values.push_back(v); })
        .SetCurve(BaseFeatures::PresetCurves::Linear())
        .SetDuration(4.0f / 64.0f);
    f->Play();
    world.StepFrames(2);
    // Drops the values of the first run, leaving only what the restart produces.
    values.clear();
    f->Play(100, 200);
    EXPECT_EQ(f->SubscriptionCount(), 1u) << "the running one was stopped first";
    // A leftover subscription would step the progression twice in this frame; a single step takes
    // it a quarter of the way from 100 to 200.
    world.StepFrames(1);
    EXPECT_EQ(values, (std::vector<float>{100, 125}));
    EXPECT_EQ(f->StartValue(), 100);
    EXPECT_EQ(f->EndValue(), 200);
}

}  // namespace
