#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/clock/DateTime.h"

namespace {

using platform::app::ParseCommandLine;

struct BadCase {
    std::vector<std::string> args;
    const char* fragment;  // what the error must name
};

TEST(CommandLine, BadInputNamesWhatWasWrong) {
    const BadCase cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--quit-after"}, "needs"},
        {{"--quit-after", "soon"}, "bad --quit-after 'soon'"},
        {{"--quit-after", "-1"}, "bad --quit-after"},
        {{"--quit-after", "0"}, "above 0"},
        {{"--window", "540"}, "WIDTHxHEIGHT"},
        {{"--window", "0x960"}, "bad window size"},
        {{"--seed", "-4"}, "bad --seed"},
        {{"--seed", "12abc"}, "bad --seed"},
        {{"--ads", "sometimes"}, "fill, nofill or fail"},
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
    };
    for (const BadCase& c : cases) {
        const auto result = ParseCommandLine(c.args);
        EXPECT_FALSE(result.Ok()) << c.args[0];
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(CommandLine, GoodInputFillsTheOptions) {
    const auto result = ParseCommandLine(
        {"--data-dir", "/tmp/qf", "--window=800x1200", "--headless", "--no-sound", "--quit-after",
         "2.5", "--seed", "7", "--ads", "nofill", "--scene", "Gallery", "--dump-profile"});
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/qf");
    ASSERT_TRUE(o.window);
    EXPECT_EQ(o.window->width, 800);
    EXPECT_EQ(o.window->height, 1200);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.noSound);
    EXPECT_DOUBLE_EQ(*o.quitAfter, 2.5);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.ads, platform::app::AdsMode::NoFill);
    EXPECT_EQ(o.scene, "Gallery");
    EXPECT_TRUE(o.dumpProfile);
}

TEST(CommandLine, ScriptAndClockAreKept) {
    const auto result =
        ParseCommandLine({"--script", "checks/gallery.txt", "--clock=2026-03-01T08:30:00"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.options.script, "checks/gallery.txt");
    EXPECT_EQ(result.options.clockStart,
              platform::clock::DateTime::FromCivil(2026, 3, 1, 8, 30, 0).ticks);
    EXPECT_FALSE(ParseCommandLine({}).options.clockStart) << "the real clock without the flag";
}

TEST(CommandLine, DataDirDefaultsUnderXdgDataHome) {
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ParseCommandLine({}).options.dataDir, "/tmp/xdg/quorvane-fighter");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ParseCommandLine({}).options.dataDir, "/home/player/.local/share/quorvane-fighter");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
