/*
 * Checks that going to the background stops game time and sound, and that coming back restores
 * both. The first tests drive BackgroundPause by hand through Enter, Hold and Leave, and read the
 * results from the global clock and audio system. The last ones check separately how SDL events
 * map to a pause, a resume or no change.
 */
#include "platform/app/BackgroundPause.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::Time;
using platform::app::BackgroundPause;

// The audio system is a process-wide singleton that outlives each test. The null device lets the
// tests run without sound hardware, and TearDown lifts the pause so that a test that stops halfway
// does not leave later ones silent.
struct BackgroundPauseTest : ::testing::Test {
    HeadlessWorld world;
    BackgroundPause pause;
    void SetUp() override { platform::audio::AudioSystem::Instance().UseNullDevice(); }
    void TearDown() override { platform::audio::AudioSystem::Instance().SetPaused(false); }
};

struct ScaleCase {
    const char* name;
    float before;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

struct PauseKeepsTheScale : BackgroundPauseTest, ::testing::WithParamInterface<ScaleCase> {};

// A scale of 0 set by the game must come back as 0: leaving the background may not start a game
// that had stopped itself.
TEST_P(PauseKeepsTheScale, TheGameStopsAndComesBackAtTheScaleItHad) {
    Time::SetTimeScale(GetParam().before);
    pause.Enter();
    EXPECT_TRUE(pause.Paused());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const double gameTime = Time::GameTimeAsDouble();
    world.StepSeconds(1.0f);
    EXPECT_EQ(Time::GameTimeAsDouble(), gameTime) << "no game time passes in the background";
    pause.Leave();
    EXPECT_FALSE(pause.Paused());
    EXPECT_EQ(Time::TimeScale(), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(Scales, PauseKeepsTheScale,
                         ::testing::Values(ScaleCase{"NormalSpeed", 1.0f},
                                           ScaleCase{"SlowMotion", 0.25f},
                                           ScaleCase{"AlreadyStoppedByTheGame", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first Enter saves 0.5 and sets 0. Had the second saved again, it would have stored 0 and
// Leave would bring back a frozen game. The first Leave already resumes, so pauses are not
// counted, and the extra Leave changes nothing.
TEST_F(BackgroundPauseTest, LosingFocusThenMinimisingPausesOnce) {
    Time::SetTimeScale(0.5f);
    pause.Enter();
    pause.Enter();
    pause.Leave();
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "the second pause must not save the paused scale";
    pause.Leave();
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(BackgroundPauseTest, AScaleTheGameSetsWhileInTheBackgroundWaitsForTheReturn) {
    pause.Enter();
    Time::SetTimeScale(0.75f);  // a timer on real time ends a slow motion meanwhile
    // Hold takes 0.75 as the new scale to restore and puts the clock back to 0, so the change
    // neither runs the game now nor gets lost.
    pause.Hold();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    pause.Leave();
    EXPECT_EQ(Time::TimeScale(), 0.75f);
}

TEST_F(BackgroundPauseTest, SoundsHoldWhereTheyAreAndStillCountAsPlaying) {
    auto* source =
        platform::GameObject::Create("Speaker")->AddComponent<platform::audio::AudioSource>();
    // 8000 samples at 8000 per second in one channel make the second. With 0.25 s played, the 2 s
    // spent paused would run well past the end, so a source that still plays at the same position
    // proves it was held.
    auto clip = std::make_shared<platform::audio::AudioClip>(
        "tone", 8000, 1, std::vector<std::int16_t>(8000, 1000));  // one second
    source->SetClip(clip);
    source->Play();
    world.StepSeconds(0.25f);
    const float before = source->Time();
    pause.Enter();
    EXPECT_TRUE(platform::audio::AudioSystem::Instance().Paused());
    world.StepSeconds(2.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), before);
    pause.Leave();
    EXPECT_FALSE(platform::audio::AudioSystem::Instance().Paused());
    world.StepSeconds(0.25f);
    EXPECT_GT(source->Time(), before);
}

struct EventCase {
    const char* name;
    SDL_WindowEventID event;
    // True asks for a pause, false for a resume, and an empty value means the event changes
    // nothing.
    std::optional<bool> pauses;
};

void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

struct WindowEvents : ::testing::TestWithParam<EventCase> {};

TEST_P(WindowEvents, MeanPauseOrResume) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // SDL stores the window event's kind in a Uint8 field, hence the cast from the enum.
    e.window.event = static_cast<Uint8>(GetParam().event);
    EXPECT_EQ(platform::app::PauseChangeOf(e), GetParam().pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowEvents,
    ::testing::Values(EventCase{"FocusLost", SDL_WINDOWEVENT_FOCUS_LOST, true},
                      EventCase{"Minimised", SDL_WINDOWEVENT_MINIMIZED, true},
                      EventCase{"Hidden", SDL_WINDOWEVENT_HIDDEN, true},
                      EventCase{"FocusGained", SDL_WINDOWEVENT_FOCUS_GAINED, false},
                      EventCase{"Restored", SDL_WINDOWEVENT_RESTORED, false},
                      EventCase{"Resized", SDL_WINDOWEVENT_RESIZED, std::nullopt},
                      EventCase{"Moved", SDL_WINDOWEVENT_MOVED, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The result must be empty, not false: false would mean a resume, and each key press would then
// end a pause.
TEST(BackgroundPauseEvents, KeysAreNoWindowEvents) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    EXPECT_FALSE(platform::app::PauseChangeOf(e).has_value());
}

}  // namespace
}  // namespace qf::test
