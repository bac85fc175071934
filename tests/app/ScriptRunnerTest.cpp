// A script played in a headless world, line by line, against the press fixture's scene.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>

#include "PressFixture.h"
#include "platform/app/ObjectPath.h"
#include "platform/app/ScriptRunner.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/GameTimeClock.h"

namespace qf::test {
namespace {

using platform::app::ParseScript;
using platform::app::ScriptRunner;
using platform::app::ScriptStatus;
using platform::clock::DateTime;
using platform::clock::GameTimeClock;
using platform::clock::kTicksPerSecond;

// Adds a wall clock that follows the world's game time, and a way to play a whole script. The
// runner and the clock stay in members, so a test can look at them after the script has stopped.
class ScriptRun : public PressFixture {
  protected:
    void SetUp() override {
        PressFixture::SetUp();
        // The clock asks for the engine's time through the callback whenever it needs it, so
        // stepping the world is what makes it run on.
        clock = std::make_unique<GameTimeClock>(
            kStartTicks, [this] { return world.Engine().Time().unscaledTime; });
    }
    // Plays the script to its end (quit, failure or last line) as a runner's frame loop does:
    // the script's part of a frame, then the frame. Returns the frames it took.
    int Play(const std::string& text, int maxFrames = 10000) {
        const auto read = ParseScript(text, "test.txt");
        // An expectation, because an assertion can't be used in a function that returns a value.
        EXPECT_TRUE(read.Ok()) << read.error;
        // Each call gets a fresh runner but the same clock, so a clock moved by one script stays
        // moved for the next.
        runner = std::make_unique<ScriptRunner>(read.script, clock.get());
        const std::int64_t before = world.Engine().Time().frameCount;
        // The script's part comes first and is followed by a frame only while the script is still
        // running. A script that finishes in its first turn therefore costs no frames.
        world.StepUntil(
            [&] {
                runner->BeforeFrame(world.Engine().Time().unscaledTime);
                return runner->Status() != ScriptStatus::Running;
            },
            maxFrames);
        return static_cast<int>(world.Engine().Time().frameCount - before);
    }

    static constexpr std::int64_t kStartTicks = 639'040'320'000'000'000;  // 2026-01-15 00:00 UTC
    // Declared before the runner, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the clock outlives its user.
    std::unique_ptr<GameTimeClock> clock;
    std::unique_ptr<ScriptRunner> runner;
};

// The pad has no text of its own, so "expect-text Pad" passes through the label below it. Both
// text lines compare with the colour tags removed.
TEST_F(ScriptRun, TapsAndChecksThenQuitsWithCodeZero) {
    Play(
        "tap Pad\ntap Pad\nexpect-active Pad\nexpect-inactive Hidden\n"
        "expect-text Pad/Label Gold 120\nexpect-text Pad Gold 120\nquit\n");
    EXPECT_EQ(runner->Status(), ScriptStatus::Quit) << runner->Failure();
    EXPECT_EQ(runner->ExitCode(), 0);
    EXPECT_EQ(log->clicks, 2);
}

// Frame counts are exact because the world steps 60 frames a second. "hold Pad 0.5" takes 30
// frames with the finger down and one more to handle the release, 31 in all. A tap is the shortest
// case, one frame of each.
TEST_F(ScriptRun, WaitTakesItsGameSecondsAndPressesTheirFrames) {
    EXPECT_EQ(Play("wait 1\nquit"), 60);
    EXPECT_EQ(Play("wait 0\nwait 0\nquit"), 0) << "lines that take no time share a frame";
    EXPECT_EQ(Play("tap Pad\nquit"), 2) << "press, then release";
    EXPECT_EQ(Play("hold Pad 0.5\nquit"), 31);
}

struct FailingLine {
    const char* name;
    const char* script;
    const char* failure;  // the whole reason, after "test.txt:LINE: "
};
// The test library prints parameters through this overload. Without it, it would dump the raw
// bytes of the struct.
void PrintTo(const FailingLine& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from the library's Test class, so only the parameter interface is
// added. `TestWithParam` would bring in a second Test base.
class FailingLines : public ScriptRun, public ::testing::WithParamInterface<FailingLine> {};

// A failing line has to show up in three places: the runner's reason, the process exit code 3, and
// the log.
TEST_P(FailingLines, StopTheScriptWithTheLineAndTheReason) {
    Play(GetParam().script);
    EXPECT_EQ(runner->Status(), ScriptStatus::Failed);
    EXPECT_EQ(runner->ExitCode(), 3);
    EXPECT_EQ(runner->Failure(), GetParam().failure);
    EXPECT_TRUE(world.Logged(GetParam().failure)) << "the failure is reported";
}

INSTANTIATE_TEST_SUITE_P(
    Script, FailingLines,
    ::testing::Values(
        FailingLine{"MisspeltPath", "wait 0\ntap Pda\nquit",
                    "test.txt:2: no object at 'Pda' (candidates: Canvas/Pad)"},
        FailingLine{"TapOnInactive", "tap Hidden", "test.txt:1: 'Canvas/Hidden' is inactive"},
        FailingLine{"ExpectActive", "# one\nexpect-active Hidden",
                    "test.txt:2: 'Canvas/Hidden' is inactive, expected active"},
        FailingLine{"ExpectInactive", "expect-inactive Pad",
                    "test.txt:1: 'Canvas/Pad' is active, expected inactive"},
        FailingLine{"TextShownWithoutTags", "expect-text Label Gold 12",
                    "test.txt:1: 'Canvas/Pad/Label' shows \"Gold 120\", expected \"Gold 12\""},
        FailingLine{"NoText", "expect-text Cube 1", "test.txt:1: 'Cube' shows no text"},
        FailingLine{"WaitUntilTimesOut", "wait-until Hidden 0.5",
                    "test.txt:1: 'Hidden' did not become active within 0.5 s: it is inactive"},
        FailingLine{"WaitUntilNothing", "wait-until Leaderboard 0.2",
                    "test.txt:1: 'Leaderboard' did not become active within 0.2 s: no object at "
                    "'Leaderboard' (and no name close to it)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps the frames by hand, because the object has to change in the middle of the wait. Without a
// timeout of its own the line waits up to 30 s, far more than the half second this loop can last.
TEST_F(ScriptRun, WaitUntilGoesOnWhenTheObjectBecomesActive) {
    platform::GameObject* hidden = platform::app::FindByPath("Hidden").object;
    const auto read = ParseScript("wait-until Hidden\nquit", "test.txt");
    ASSERT_TRUE(read.Ok());
    ScriptRunner script(read.script, clock.get());
    const std::int64_t start = world.Engine().Time().frameCount;
    for (int frame = 0; frame < 30; ++frame) {
        // Switched on before the script's turn, so the script can see it in this same frame. The
        // loop then leaves without stepping, and 20 frames, numbers 0 to 19, have passed.
        if (frame == 20) hidden->SetActive(true);
        script.BeforeFrame(world.Engine().Time().unscaledTime);
        if (script.Status() != ScriptStatus::Running) break;
        world.StepFrames(1);
    }
    EXPECT_EQ(script.Status(), ScriptStatus::Quit) << script.Failure();
    EXPECT_EQ(world.Engine().Time().frameCount - start, 20) << "it went on in the frame it saw";
}

// A step moves the clock from where it stands: one hour forward and 2 s of waiting give 3602 s
// after the start. A date replaces the time outright, so the second script's result doesn't depend
// on the first.
TEST_F(ScriptRun, ClockLinesMoveTheWallClockWhichThenRunsOnWithGameTime) {
    Play("clock +3600\nwait 2\nquit");
    // Frame times add up in floating point: a tick or two off is no error.
    const std::int64_t tolerance = platform::clock::kTicksPerMillisecond;
    EXPECT_NEAR(clock->UtcNowTicks(), kStartTicks + (3600 + 2) * kTicksPerSecond, tolerance);

    Play("clock 2026-03-01T08:30:00\nwait 0.5\nquit");
    // Scripts write local time and the clock counts in UTC. Converting here as well keeps the test
    // independent of the machine's time zone.
    const std::int64_t set =
        platform::clock::LocalToUtcTicks(DateTime::FromCivil(2026, 3, 1, 8, 30, 0).ticks);
    EXPECT_NEAR(clock->UtcNowTicks(), set + kTicksPerSecond / 2, tolerance);
}

// The clock is optional for a runner. A script that needs one fails at its clock line, not when
// the runner is made.
TEST_F(ScriptRun, AClockLineWithoutASettableClockFails) {
    runner = std::make_unique<ScriptRunner>(ParseScript("clock +1", "t.txt").script, nullptr);
    runner->BeforeFrame(0);
    EXPECT_EQ(runner->Failure(), "t.txt:1: this run has no settable clock");
}

// Running out of lines is a success like quitting, with exit code 0, but the separate status tells
// the caller to keep the game open. An interruption after that must not turn the result into a
// failure.
TEST_F(ScriptRun, AScriptWithoutQuitEndsAndLeavesTheGameRunning) {
    Play("tap Pad\n# no quit");
    EXPECT_EQ(runner->Status(), ScriptStatus::Ended);
    EXPECT_EQ(runner->ExitCode(), 0);
    runner->Interrupt("time is up");
    EXPECT_EQ(runner->Status(), ScriptStatus::Ended) << "nothing was left to interrupt";
}

TEST_F(ScriptRun, AnInterruptedLineFails) {
    // Thirty frames are half a second, so the ten-second wait is still going on when the limit
    // stops the play.
    Play("wait 10\nquit", 30);
    ASSERT_EQ(runner->Status(), ScriptStatus::Running);
    // The caller gives the bare reason, and the runner puts the file and the current line in front
    // of it.
    runner->Interrupt("--quit-after 0.5 s came before this line was done");
    EXPECT_EQ(runner->Failure(), "test.txt:1: --quit-after 0.5 s came before this line was done");
    EXPECT_EQ(runner->ExitCode(), 3);
}

// The script only asks for the picture and then stands still until it is told the outcome. Time
// stays at 0 throughout, which shows that the answer moves it on and not the clock.
TEST_F(ScriptRun, AScreenshotWaitsForTheWindowToWriteIt) {
    const auto read = ParseScript("screenshot a.png\nscreenshot b.png\nquit", "test.txt");
    ScriptRunner script(read.script, clock.get());
    script.BeforeFrame(0);
    ASSERT_NE(script.PendingScreenshot(), nullptr);
    EXPECT_EQ(*script.PendingScreenshot(), "a.png");
    script.BeforeFrame(0);
    EXPECT_EQ(*script.PendingScreenshot(), "a.png") << "held until the window took it";
    script.ScreenshotTaken(true);
    EXPECT_EQ(script.PendingScreenshot(), nullptr);
    script.BeforeFrame(0);
    EXPECT_EQ(*script.PendingScreenshot(), "b.png");
    script.ScreenshotTaken(false);
    EXPECT_EQ(script.Failure(), "test.txt:2: cannot write the screenshot 'b.png'");
}

}  // namespace
}  // namespace qf::test
