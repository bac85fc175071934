/*
 * Checks when clip events reach a component and what a handler may do to the animator while it
 * runs. A Figure plays a small controller, its recorder notes the frame and normalized time of an
 * arrival, and an onEvent reaction can change the speed, set a trigger or play a state in the
 * middle of a frame. Steps are often long compared with the clips, so that several events, a
 * loop's wrap or a state change fall within one frame.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "AnimatorRig.h"

namespace {

using namespace platform::anim;
using qf::test::Figure;
using qf::test::HeadlessWorld;

// The clip under test sits in the first state, where these tests start as no default state is
// named. Other has no events and is reached by Go or by a direct Play.
ControllerDefinition OneState(Clip clip) {
    return {.name = "Events",
            .triggers = {"Go"},
            .layers = {{.states = {{.name = "Only", .clip = std::move(clip)},
                                   {.name = "Other", .clip = {.length = 1.0f, .loop = true}}},
                        .anyState = {{.to = "Other", .trigger = "Go"}}}}};
}

struct OneShotCase {
    const char* name;
    float step;
    std::vector<std::int64_t> frames;  // the frame each of the four events arrives in
};

class OneShotEventsTest : public testing::TestWithParam<OneShotCase> {};

TEST_P(OneShotEventsTest, EachEventArrivesOnceInOrderInTheFrameThatReachesIt) {
    const OneShotCase& c = GetParam();
    HeadlessWorld world(qf::test::Step(c.step));
    Figure figure(OneState(
        {.length = 1.0f,
         .events = {
             {0.0f, "Start", 0.0f}, {0.25f, "A", 1.5f}, {0.5f, "B", -2.0f}, {1.0f, "End", 3.0f}}}));
    // The count is read before stepping, so the next frame is frame 0 of the table.
    const std::int64_t first = platform::Time::FrameCount() + 1;
    // Twice the clip's length, so an event raised again after the end would show in the count.
    world.StepSeconds(2.0f);

    const auto& got = figure.events->received;
    ASSERT_EQ(got.size(), 4u);
    const std::vector<std::string> names = {"Start", "A", "B", "End"};
    const std::vector<float> times = {0.0f, 0.25f, 0.5f, 1.0f};
    const std::vector<float> arguments = {0.0f, 1.5f, -2.0f, 3.0f};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].method, names[i]);
        EXPECT_EQ(got[i].argument, arguments[i]);
        // At 1/60 s, frame n ends at (n + 1)/60 s, so the event at 0.25 s = 15/60 s arrives in
        // frame 14 and the one at 1 s in frame 59. At 0.5 s, the first frame takes in the first
        // three events.
        EXPECT_EQ(got[i].frame - first, c.frames[i]) << names[i];
        EXPECT_NEAR(got[i].normalizedTime, times[i], 1e-5f) << "handlers see the event's time";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, OneShotEventsTest,
    testing::Values(OneShotCase{"SixtiethOfASecond", 1.0f / 60.0f, {0, 14, 29, 59}},
                    OneShotCase{"HalfASecond", 0.5f, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    float length;
    std::vector<float> eventTimes;
    float step;
    int frames;
    std::vector<int> expected;  // passes each event was raised in
};

std::string EventName(std::size_t i) {
    return fmt::format("E{}", i);
}

class LoopEventsTest : public testing::TestWithParam<LoopCase> {};

TEST_P(LoopEventsTest, EachEventArrivesOncePerPassEvenWhenAFrameWraps) {
    const LoopCase& c = GetParam();
    Clip clip{.length = c.length, .loop = true};
    for (std::size_t i = 0; i < c.eventTimes.size(); ++i)
        clip.events.push_back({c.eventTimes[i], EventName(i)});
    HeadlessWorld world(qf::test::Step(c.step));
    Figure figure(OneState(clip));
    world.StepFrames(c.frames);
    for (std::size_t i = 0; i < c.eventTimes.size(); ++i)
        EXPECT_EQ(figure.events->Count(EventName(i)), c.expected[i]) << "event " << i;
}

// The event at 0.25 s sits on the end of its loop and must come once per wrap, not also as a
// start. In the last case 6 frames make 1.2 s, with passes starting at 0, 0.5 and 1.0 s: 3 events.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopEventsTest,
    testing::Values(
        // 2.07 s of a 0.25 s loop: eight passes, no event near the end.
        LoopCase{"SixtiethOfASecond", 0.25f, {0.125f, 0.25f}, 1.0f / 60.0f, 124, {8, 8}},
        // Every half-second frame runs two whole passes.
        LoopCase{"FramesLongerThanTheLoop", 0.25f, {0.125f, 0.25f}, 0.5f, 4, {8, 8}},
        // 0.3 s frames over a 1 s loop: the event at 0.9 comes back in the frame 1.8 → 2.1.
        LoopCase{"AFrameThatWraps", 1.0f, {0.9f}, 0.3f, 7, {2}},
        // An event at the start comes at the start of every pass, the first one included.
        LoopCase{"AtTheStartOfEachPass", 0.5f, {0.0f}, 0.2f, 6, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorEvents, AHandlerThatStopsTheAnimatorHoldsThePoseAtTheEvent) {
    // The hands freeze at the held pose of a wind-up, even with long frames.
    HeadlessWorld world(qf::test::Step(0.4f));
    Figure figure(OneState(
        {.length = 1.0f, .channels = {qf::test::ArmX(1.0f, 1.0f)}, .events = {{0.5f, "Hold"}}}));
    figure.events->onEvent = [&](std::string_view m) {
        if (m == "Hold") figure.animator->SetSpeed(0.0f);
    };
    // The second frame runs from 0.4 s towards 0.8 s, but the handler stops it at 0.5 s and the
    // remaining 0.3 s are dropped. The arm moves 1 unit per second, so its x equals the clip time.
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(figure.ArmX(), 0.5f);
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.5f);

    // Play goes on from 0.5 s to 0.9 s, and the event at the starting point is not raised again.
    figure.animator->SetSpeed(1.0f);
    world.StepFrames(1);
    EXPECT_NEAR(figure.ArmX(), 0.9f, 1e-5f);
    EXPECT_EQ(figure.events->Count("Hold"), 1);
}

TEST(AnimatorEvents, ATriggerSetByAHandlerTakesEffectFromTheEvent) {
    HeadlessWorld world(qf::test::Step(0.5f));
    Figure figure(OneState({.length = 1.0f, .events = {{0.25f, "Leave"}, {0.4f, "Late"}}}));
    figure.events->onEvent = [&](std::string_view m) {
        if (m == "Leave") figure.animator->SetTrigger("Go");
    };
    // Leave comes at 0.25 s of a 0.5 s frame, which leaves 0.25 s for Other, a 1 s clip.
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Other");
    EXPECT_NEAR(figure.Normalized(), 0.25f, 1e-5f)
        << "the rest of the frame plays in the new state";
    EXPECT_EQ(figure.events->Count("Late"), 0) << "the state was left before this event";
}

TEST(AnimatorEvents, EventsPastAnExitTimeInTheSameFrameAreNotRaised) {
    HeadlessWorld world(qf::test::Step(0.5f));
    Figure figure(
        {.name = "Chain",
         .layers = {
             {.states = {
                  {.name = "Short",
                   .clip = {.length = 1.0f, .events = {{0.2f, "Early"}, {0.9f, "Late"}}},
                   .transitions = {{.to = "Next", .exitTime = 0.4f}}},
                  {.name = "Next", .clip = {.length = 1.0f, .events = {{0.0f, "Entered"}}}}}}}});
    // Short exits at 0.4 s; the last 0.1 s of the frame goes to Next and raises its event at time
    // 0.
    world.StepFrames(1);
    EXPECT_EQ(figure.events->Count("Early"), 1);
    EXPECT_EQ(figure.events->Count("Late"), 0);
    EXPECT_EQ(figure.events->Count("Entered"), 1);
}

TEST(AnimatorEvents, AnEventNoComponentTakesIsLoggedOnce) {
    HeadlessWorld world(qf::test::Step(0.25f));
    // Built by hand because a Figure brings a recorder that accepts whatever message it is sent.
    auto* object = platform::GameObject::Create("Deaf");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(AnimatorController::Build(
        OneState({.length = 0.5f, .loop = true, .events = {{0.25f, "Nobody"}}})));
    // Two seconds are four passes, so the event goes unanswered four times for one message.
    world.StepFrames(8);
    EXPECT_EQ(world.CountLogged("no component takes the event 'Nobody'"), 1);
}

TEST(AnimatorEvents, APlayFromAHandlerEndsTheStepInThePlayedState) {
    HeadlessWorld world(qf::test::Step(0.5f));
    ControllerDefinition def =
        OneState({.length = 1.0f, .events = {{0.1f, "Skip"}, {0.3f, "After"}}});
    Figure figure(def);
    figure.events->onEvent = [&](std::string_view m) {
        if (m == "Skip") figure.animator->Play("Other", 0, 0.75f);
    };
    // Unlike a trigger, Play drops the 0.4 s left of the frame: Other stands at exactly 0.75
    // rather than 1.15.
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Other");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.75f);
    EXPECT_EQ(figure.events->Count("After"), 0);
}

}  // namespace
