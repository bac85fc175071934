/*
 * Checks how a list of argument strings turns into one result that holds an error text, the
 * runner's settings and the game's own settings. The tests call the parser directly and read the
 * returned fields, so no engine or window takes part. Bad input is judged by its exact message,
 * good input by its fields, and an empty list shows the defaults. One test sets an environment
 * variable first, because the default data folder depends on it.
 */
#include "shell/GameCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QuorvaneFighter::Shell::ParseGameCommandLine;

struct BadCase {
    std::vector<std::string> args;
    const char* error;  // the whole message, as before the flags moved to the game
};

TEST(GameCommandLine, BadGameFlagsSayWhatWasWrong) {
    // The rows cover an unreadable value, a missing value and a value given to a flag that takes
    // none. An empty value counts as missing: "--scene=" gives the same message as a bare
    // "--scene".
    const BadCase cases[] = {
        {{"--seed", "-4"}, "bad --seed '-4': expected a whole number from 0"},
        {{"--seed", "12abc"}, "bad --seed '12abc': expected a whole number from 0"},
        {{"--seed"}, "option --seed needs a number"},
        {{"--ads", "sometimes"}, "bad --ads 'sometimes': expected fill, nofill or fail"},
        {{"--ads"}, "option --ads needs a mode: fill, nofill or fail"},
        {{"--scene"}, "option --scene needs a scene name"},
        {{"--scene="}, "option --scene needs a scene name"},
        {{"--play-sound"}, "option --play-sound needs a sound name"},
        {{"--dump-profile=yes"}, "option --dump-profile takes no value"},
        {{"--autoplay", "0"}, "bad --autoplay '0': expected a number of battles from 1 to 100000"},
        {{"--autoplay", "-2"},
         "bad --autoplay '-2': expected a number of battles from 1 to 100000"},
        {{"--autoplay"}, "option --autoplay needs a number"},
    };
    for (const BadCase& c : cases) {
        const auto result = ParseGameCommandLine(c.args);
        // The flag is printed on a failure to tell the rows apart. This needs at least one
        // argument in each row.
        EXPECT_EQ(result.error, c.error) << c.args[0];
    }
}

TEST(GameCommandLine, GameAndRunnerFlagsMixInOneLine) {
    // Values come both as a separate argument and after an equals sign, so one line covers both
    // spellings.
    const auto result =
        ParseGameCommandLine({"--data-dir", "/tmp/qf", "--headless", "--seed", "7", "--ads",
                              "nofill", "--scene", "Gallery", "--dump-profile", "--quit-after",
                              "2.5", "--play-sound=punch", "--autoplay", "3"});
    // An assertion, not an expectation: the dereferences below are only reached when the line was
    // accepted.
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.runner.dataDir, "/tmp/qf");
    EXPECT_TRUE(result.runner.headless);
    EXPECT_DOUBLE_EQ(*result.runner.quitAfter, 2.5);
    EXPECT_EQ(*result.game.seed, 7u);
    EXPECT_EQ(result.game.autoplay, 3);
    EXPECT_EQ(result.game.ads, platform::sdk::AdsMode::NoFill);
    EXPECT_EQ(result.game.scene, "Gallery");
    EXPECT_EQ(result.game.playSound, "punch");
    EXPECT_TRUE(result.game.dumpProfile);
    EXPECT_EQ(result.runner.title, "Quorvane Fighter");
    EXPECT_EQ(result.runner.programName, "quorvane-fighter");
}

TEST(GameCommandLine, EachAdsModeIsRead) {
    EXPECT_EQ(ParseGameCommandLine({}).game.ads, platform::sdk::AdsMode::Fill);
    EXPECT_EQ(ParseGameCommandLine({"--ads", "fill"}).game.ads, platform::sdk::AdsMode::Fill);
    EXPECT_EQ(ParseGameCommandLine({"--ads=fail"}).game.ads, platform::sdk::AdsMode::Fail);
}

TEST(GameCommandLine, TheDataFolderIsTheGames) {
    // The last argument, 1, replaces a value already set, so the result does not depend on the
    // machine's environment.
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ParseGameCommandLine({}).runner.dataDir, "/tmp/xdg/quorvane-fighter");
    unsetenv("XDG_DATA_HOME");
}

TEST(GameCommandLine, UsageListsTheGameFlags) {
    const std::string usage = QuorvaneFighter::Shell::GameUsage();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(usage.rfind("Usage: quorvane-fighter [options]", 0), 0u);
    for (const char* flag : {"--seed N", "--ads MODE", "--scene NAME", "--play-sound NAME",
                             "--dump-profile", "--window WxH", "--script FILE"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
