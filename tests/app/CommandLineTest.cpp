/*
 * Pins down the runner's command line parser: its error texts, the options it fills, the default
 * data folder, and the flags a program adds itself. The tests pass argument lists without the
 * program's name and read back either an error or the options. Program flags report through
 * callbacks, so those tests look at captured variables. The messages are compared as text, so
 * rewording one in the parser means changing it here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/clock/DateTime.h"

namespace {

using platform::app::AppInfo;
using platform::app::ParseCommandLine;
using platform::app::ProgramFlag;

// In order: the window title, the program's name, its data folder's name and the sentence shown in
// the usage.
const AppInfo kApp{"Test Game", "test-game", "test-game-data", "A game under test."};

struct BadCase {
    std::vector<std::string> args;
    const char* fragment;  // what the error must name
};

TEST(CommandLine, BadInputNamesWhatWasWrong) {
    // Each fragment is only the part of the message that matters, so the rest may be reworded.
    // Some cases are well formed but still wrong: February has no 30th, a screenshot and its time
    // need each other, and a headless run has no window to capture. The seed flag is refused
    // because no program flags are passed here.
    const BadCase cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--quit-after"}, "needs"},
        {{"--quit-after", "soon"}, "bad --quit-after 'soon'"},
        {{"--quit-after", "-1"}, "bad --quit-after"},
        {{"--quit-after", "0"}, "above 0"},
        {{"--window", "540"}, "WIDTHxHEIGHT"},
        {{"--window", "0x960"}, "bad window size"},
        {{"--screenshot", "a.png"}, "go together"},
        {{"--at", "2"}, "go together"},
        {{"--headless", "--screenshot", "a.png", "--at", "1"}, "needs a window"},
        {{"--fullscreen", "--window", "800x600"}, "exclude each other"},
        {{"--headless=yes"}, "takes no value"},
        {{"--data-dir"}, "needs a folder"},
        {{"--script"}, "needs a file name"},
        {{"--clock", "tomorrow"}, "bad --clock 'tomorrow': expected a date and time"},
        {{"--clock", "2026-02-30T10:00:00"}, "bad --clock"},
        {{"--clock"}, "needs a date and time"},
        {{"--seed", "7"}, "unknown option '--seed'"},
    };
    for (const BadCase& c : cases) {
        const auto result = ParseCommandLine(c.args, kApp);
        // The first argument names the failing case, so no case may have an empty list.
        EXPECT_FALSE(result.Ok()) << c.args[0];
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(CommandLine, GoodInputFillsTheOptions) {
    // Mixes both spellings, a value after a space and a value after an equals sign, since the
    // parser must take either.
    const auto result = ParseCommandLine({"--data-dir", "/tmp/qf", "--window=800x1200",
                                          "--headless", "--no-sound", "--quit-after", "2.5"},
                                         kApp);
    // ASSERT stops the test here, so a failed parse shows its error instead of a string of wrong
    // options.
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/qf");
    ASSERT_TRUE(o.window);
    EXPECT_EQ(o.window->width, 800);
    EXPECT_EQ(o.window->height, 1200);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.noSound);
    EXPECT_DOUBLE_EQ(*o.quitAfter, 2.5);
    EXPECT_EQ(o.title, "Test Game");
    EXPECT_EQ(o.programName, "test-game");
}

TEST(CommandLine, ScriptAndClockAreKept) {
    const auto result =
        ParseCommandLine({"--script", "checks/gallery.txt", "--clock=2026-03-01T08:30:00"}, kApp);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.options.script, "checks/gallery.txt");
    // The clock is kept as ticks, so the expected value is built from the same civil date and
    // time.
    EXPECT_EQ(result.options.clockStart,
              platform::clock::DateTime::FromCivil(2026, 3, 1, 8, 30, 0).ticks);
    EXPECT_FALSE(ParseCommandLine({}, kApp).options.clockStart)
        << "the real clock without the flag";
}

// XDG_DATA_HOME wins when it is set; without it the folder falls under .local/share in HOME. The
// environment belongs to the whole process, so HOME is saved first and put back for later tests.
TEST(CommandLine, DataDirDefaultsUnderXdgDataHomeInTheProgramsFolder) {
    const char* home = std::getenv("HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = home ? home : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ParseCommandLine({}, kApp).options.dataDir, "/tmp/xdg/test-game-data");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ParseCommandLine({}, kApp).options.dataDir,
              "/home/player/.local/share/test-game-data");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(CommandLine, ProgramFlagsTakeValuesOrStandAlone) {
    std::string level;
    bool cheats = false;
    // A flag's fields are its name, the value's placeholder, what the value is called in errors,
    // the help text and the handler. An empty placeholder marks a flag that stands alone. The
    // handler returns an error text, or an empty string to accept.
    const std::vector<ProgramFlag> flags{
        {"--level", "N", "a level number", "start at this level",
         [&level](const std::string& v) -> std::string {
             if (v == "0") return "bad --level '0': levels start at 1";
             level = v;
             return {};
         }},
        {"--cheats", "", "", "everything unlocked",
         [&cheats](const std::string&) -> std::string {
             cheats = true;
             return {};
         }},
    };
    ASSERT_TRUE(ParseCommandLine({"--level", "3", "--cheats", "--headless"}, kApp, flags).Ok());
    EXPECT_EQ(level, "3");
    EXPECT_TRUE(cheats);
    EXPECT_TRUE(ParseCommandLine({"--level=4"}, kApp, flags).Ok());
    EXPECT_EQ(level, "4");

    // The parser itself builds this message from the flag's third field, while the next one is the
    // handler's own text passed on unchanged.
    EXPECT_EQ(ParseCommandLine({"--level"}, kApp, flags).error,
              "option --level needs a level number");
    EXPECT_EQ(ParseCommandLine({"--level", "0"}, kApp, flags).error,
              "bad --level '0': levels start at 1");
    EXPECT_EQ(ParseCommandLine({"--cheats=on"}, kApp, flags).error,
              "option --cheats takes no value");
}

TEST(CommandLine, UsageNamesTheProgramItsFolderAndItsOwnFlags) {
    const std::vector<ProgramFlag> flags{
        {"--level", "N", "a level number", "start at this level", nullptr}};
    const std::string usage = platform::app::Usage(kApp, flags);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(usage.rfind("Usage: test-game [options]\n\nA game under test.\n", 0), 0u) << usage;
    EXPECT_NE(usage.find("$XDG_DATA_HOME/test-game-data"), std::string::npos);
    // The spaces are part of the check: they fix the column where the help texts line up.
    EXPECT_NE(usage.find("  --level N              start at this level\n"), std::string::npos)
        << usage;
    EXPECT_NE(usage.find("--quit-after SECONDS"), std::string::npos);
    EXPECT_NE(usage.find("expect-text PATH TEXT"), std::string::npos);
}

}  // namespace
