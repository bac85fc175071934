/*
 * Checks the clock of a tween apart from any real target: how delay, duration, speed, loops,
 * triggers and completion turn frames into curve values. The tests build a TweenWorld, which
 * starts the driver, and a recording animation whose applied list shows both which factors reached
 * OnUpdate and when. Settings are chained before Play, the world then steps the frames, and the
 * number given to MakeRecording is the key under which the driver registers the animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/core/Time.h"

namespace {

using BaseFeatures::MakeTriggerEvents;
using BaseFeatures::PresetCurves;
using qf::test::MakeRecording;
using qf::test::TweenWorld;

// 1/64 s frames: a quarter-second cycle is exactly 16 frames.
constexpr float kQuarter = 0.25f;
// Tied to kQuarter and to the step in TweenWorldOptions: 0.25 s at 64 frames a second gives 16, so
// the three must change together.
constexpr int kCycleFrames = 16;

TEST(BaseAnimation, IsNotPlayingUntilPlayedAndTakesItsStartValueAtOnce) {
    TweenWorld world;
    auto a = MakeRecording(1, 1.0f);
    a->SetCurve(PresetCurves::Bobble()).SetDelay(3);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(a->applied.empty());
    a->Play();
    EXPECT_TRUE(a->IsPlaying());
    ASSERT_EQ(a->applied.size(), 1u);
    EXPECT_FLOAT_EQ(a->applied[0], 1.0f) << "curve value at 0, even with a delay ahead";
    // The clock counts cycles, not seconds, and starts at minus the delay, so a delay of 3 begins
    // at -3.
    EXPECT_FLOAT_EQ(a->ElapsedTime(), -3.0f);
}

TEST(BaseAnimation, DelayIsCountedInCyclesAndHoldsTheStartValue) {
    TweenWorld world;
    auto a = MakeRecording(1, 2.0f);
    a->SetDelay(0.5f).Play();
    world.StepSeconds(1.0f);  // half of a 2-second cycle
    for (float v : a->applied) EXPECT_EQ(v, 0.0f);
    // A frame is 1/64 s of a 2-second cycle, or 1/128. 64 such steps take the clock from -0.5 to
    // exactly 0, since these fractions have no rounding in binary.
    EXPECT_FLOAT_EQ(a->ElapsedTime(), 0.0f);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(a->applied.back(), 1.0f / 128.0f);
}

// SetLoop counts the extra cycles: 0 runs one, 2 runs three, and -1 runs on without end. A finite
// loop calls back once, after its last cycle, while an endless one calls back as each cycle ends.
TEST(BaseAnimation, LoopCountsDecideCyclesAndCallbacks) {
    struct Case {
        int loop;
        int frames;
        int callbacks;
        bool playing;
    };
    // A cycle is 16 frames plus the frame that restarts or completes it.
    const Case cases[] = {
        {0, kCycleFrames, 0, true},
        {0, kCycleFrames + 1, 1, false},
        {2, 3 * (kCycleFrames + 1) - 1, 0, true},
        {2, 3 * (kCycleFrames + 1), 1, false},
        {2, 10 * (kCycleFrames + 1), 1, false},
        {-1, kCycleFrames + 1, 1, true},
        {-1, 5 * (kCycleFrames + 1), 5, true},
        {-1, 5 * (kCycleFrames + 1) - 1, 4, true},
    };
    // With loop 2 the end falls on frame 3 * 17 = 51: at 50 it still plays, at 51 it has called
    // back and stopped, and at 170 nothing more has happened. With loop -1 the fifth callback
    // comes on frame 85, so frame 84 still shows four.
    for (const Case& c : cases) {
        TweenWorld world;
        int callbacks = 0;
        auto a = MakeRecording(1, kQuarter);
        a->SetLoop(c.loop).OnComplete([&] { ++callbacks; });
        a->Play();
        world.StepFrames(c.frames);
        EXPECT_EQ(callbacks, c.callbacks) << "loop " << c.loop << " after " << c.frames;
        EXPECT_EQ(a->IsPlaying(), c.playing) << "loop " << c.loop << " after " << c.frames;
    }
}

TEST(BaseAnimation, LandsOnTheEndValueAndCompletesTheFrameAfter) {
    TweenWorld world;
    bool done = false;
    auto a = MakeRecording(1, 0.3f);  // 0.3 s does not divide into frames: the last one overshoots
    a->SetCurve(PresetCurves::InOutEase()).OnComplete([&] { done = true; });
    a->Play();
    ASSERT_TRUE(world.StepUntil([&] { return a->ElapsedTime() >= 1.0f; }));
    // 0.3 s is 19.2 frames, so the twentieth step puts the clock at 20 / 19.2, about 1.04. The
    // value applied must still be exactly the end value.
    EXPECT_GT(a->ElapsedTime(), 1.0f);
    EXPECT_EQ(a->applied.back(), 1.0f);
    EXPECT_FALSE(done);
    const std::size_t applied = a->applied.size();
    world.StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(a->applied.size(), applied) << "the completing frame applies nothing";
    EXPECT_FALSE(world.driver->IsRegistered(1));
}

TEST(BaseAnimation, ZeroDurationAppliesTheEndThenCompletes) {
    TweenWorld world;
    bool done = false;
    auto a = MakeRecording(1, 0.0f);
    a->OnComplete([&] { done = true; });
    // A cycle of no length ends like any other: one frame applies the end value and the next one
    // completes.
    a->Play();
    world.StepFrames(1);
    EXPECT_EQ(a->applied.back(), 1.0f);
    EXPECT_FALSE(done);
    world.StepFrames(1);
    EXPECT_TRUE(done);
}

TEST(BaseAnimation, TriggerFiresInTheFirstFramePastItsTimeBeforeTheValue) {
    TweenWorld world;
    auto a = MakeRecording(1, kQuarter);
    // Stores how many values had been applied when the trigger fired, which gives the order of
    // trigger and value within one frame.
    std::vector<std::size_t> firedAfter;
    a->OnEventTrigger(
        MakeTriggerEvents({{0.5f, [&] { firedAfter.push_back(a->applied.size()); }}}));
    a->Play();
    world.StepFrames(8);  // exactly 0.5: not past it
    EXPECT_TRUE(firedAfter.empty());
    world.StepFrames(1);
    ASSERT_EQ(firedAfter.size(), 1u);
    // Play applied one value and the first eight frames eight more. A count of 10 would mean that
    // the ninth step wrote its value before firing.
    EXPECT_EQ(firedAfter[0], 9u) << "before the ninth step's value was applied";
    world.StepFrames(40);
    EXPECT_EQ(firedAfter.size(), 1u);
}

TEST(BaseAnimation, TriggerAtTheEndFiresOnlyWhenTheLastFrameOvershoots) {
    struct Case {
        float duration;
        bool fires;
    };
    // The comparison is strict: a quarter second ends on exactly 1.0, which is not past a trigger
    // at 1.0, while 0.3 s ends near 1.04 and passes it.
    for (const Case c : {Case{kQuarter, false}, Case{0.3f, true}}) {
        TweenWorld world;
        int fired = 0;
        auto a = MakeRecording(1, c.duration);
        a->OnEventTrigger(MakeTriggerEvents({{1.0f, [&] { ++fired; }}}));
        a->Play();
        world.StepSeconds(1.0f);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.duration;
    }
}

TEST(BaseAnimation, ATriggerArrayFiresOnceAcrossCyclesAndPlays) {
    TweenWorld world;
    int first = 0, second = 0;
    // The array is shared by pointer, and firing empties the entry inside it. That is why a spent
    // trigger stays spent for later cycles, later plays and other animations holding the same
    // array.
    auto triggers = MakeTriggerEvents({{0.25f, [&] { ++first; }}, {0.75f, [&] { ++second; }}});
    auto a = MakeRecording(1, kQuarter);
    a->SetLoop(2).OnEventTrigger(triggers);
    a->Play();
    // 64 frames cover all three cycles, which take 51.
    world.StepSeconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ((*triggers)[0], nullptr);

    // Both entries are empty by now, so neither a new animation with this array nor a replay of
    // the first may raise the total above 2.
    auto b = MakeRecording(2, kQuarter);
    b->OnEventTrigger(triggers);
    b->Play();
    a->Play();
    world.StepSeconds(1.0f);
    EXPECT_EQ(first + second, 2);
}

TEST(BaseAnimation, PlayingTwiceRegistersTwiceAndAdvancesTwicePerFrame) {
    TweenWorld world;
    auto a = MakeRecording(7, 1.0f);
    a->Play();
    a->Play();
    // Each Play adds its own subscription, and both advance the same clock, so a single frame
    // moves it by 2/64. One Stop has to remove them both.
    EXPECT_EQ(a->SubscriptionCount(), 2u);
    EXPECT_EQ(world.driver->RegisteredCount(7), 2u);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(a->ElapsedTime(), 2.0f / 64.0f);
    a->Stop();
    EXPECT_EQ(a->SubscriptionCount(), 0u);
    EXPECT_FALSE(world.driver->IsRegistered(7));
}

TEST(BaseAnimation, StopLeavesTheTargetAndRunsNoCallback) {
    TweenWorld world;
    bool done = false;
    auto a = MakeRecording(3, 1.0f);
    a->OnComplete([&] { done = true; });
    a->Play();
    world.StepFrames(10);
    const std::size_t applied = a->applied.size();
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    world.StepSeconds(2.0f);
    EXPECT_EQ(a->applied.size(), applied);
    EXPECT_FALSE(done);
    // Nothing may stay subscribed to the driver's update event after Stop, whatever the key.
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 0u);
}

TEST(BaseAnimation, SpeedAndUnscaledTimeShapeTheStep) {
    TweenWorld world;
    auto scaled = MakeRecording(1, 1.0f);
    auto fast = MakeRecording(2, 1.0f);
    auto unscaled = MakeRecording(3, 1.0f);
    fast->SetSpeed(2.0f);
    unscaled->SetUnscaleTime();
    scaled->Play();
    fast->Play();
    unscaled->Play();
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(scaled->ElapsedTime(), 4.0f / 64.0f);
    EXPECT_FLOAT_EQ(fast->ElapsedTime(), 8.0f / 64.0f);
    // From here scaled time stands still: the scaled animation keeps its 4/64, while the unscaled
    // one goes on to 8/64.
    platform::Time::SetTimeScale(0.0f);
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(scaled->ElapsedTime(), 4.0f / 64.0f);
    EXPECT_FLOAT_EQ(unscaled->ElapsedTime(), 8.0f / 64.0f);
}

TEST(BaseAnimation, ACompletionCallbackMayReplaceItselfOrDropTheLastReference) {
    TweenWorld world;
    int calls = 0;
    {
        auto a = MakeRecording(1, kQuarter);
        // The callback captures a raw pointer because a shared one, stored in the animation's own
        // callback, would make the animation own itself. The pointer stays good after the block
        // ends only because a playing animation is kept alive without the caller's reference.
        a->SetLoop(-1).OnComplete([&calls, raw = a.get()] {
            ++calls;
            // Replaces the very function that is running. The first cycle adds 1 and the second,
            // through the new callback, adds 100, which makes 101.
            raw->OnComplete([&calls] { calls += 100; });
        });
        a->Play();
    }
    world.StepFrames(2 * (kCycleFrames + 1));
    EXPECT_EQ(calls, 101);

    std::shared_ptr<BaseFeatures::BaseAnimation> held = MakeRecording(2, kQuarter);
    // The last outside reference goes away inside the animation's own completion, so the object
    // has to outlive that call. Completion comes on frame 17, and one more frame is stepped to run
    // the driver after it.
    held->OnComplete([&] { held.reset(); });
    held->Play();
    world.StepFrames(kCycleFrames + 2);
    EXPECT_EQ(held, nullptr);
}

TEST(BaseAnimation, UpdateManualAppliesTheCurveWithoutPlaying) {
    TweenWorld world;
    auto a = MakeRecording(1, 1.0f);
    a->SetCurve(PresetCurves::PingPong()).UpdateManual(0.5f);
    // The recorded 1 is the ping-pong curve's value at 0.5, not the 0.5 passed in, so the factor
    // does go through the curve.
    EXPECT_EQ(a->applied, std::vector<float>{1.0f});
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(world.driver->IsRegistered(1));
}

}  // namespace
