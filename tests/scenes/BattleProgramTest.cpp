// The fight through the real program: scripted battles headless, the profile read back with
// --dump-profile, and the bot's own runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/prefs/PreferenceStore.h"

#include "support/ProgramRunner.h"

namespace qf::test {
namespace {

ProgramRun Execute(const std::string& args) {
    return RunProgram(QF_PROGRAM_PATH, args);
}

// From the home into the fight; the controls are up 1.75 s after the intro's 1.5 s turn.
constexpr const char* kEnterBattle =
    "wait-until btnBattle\n"
    "wait 1.5\n"
    "tap PanelHome/btnBattle\n"
    "wait 4\n";

// The first enemy goes down in six rounds of the runs' seed; a round more would tap the
// victory popup's button under the shrunken controls.
constexpr int kRounds = 6;

// After a victory: the crate collected, the spin's base reward taken, and the home back.
constexpr const char* kLeaveVictory =
    "wait-until CrateContainer/btnCollect 8\n"
    "wait 0.5\n"
    "tap CrateContainer/btnCollect\n"
    "wait-until SpindleContainer/btnNoThanks 8\n"
    "wait 0.2\n"
    "tap SpindleContainer/btnNoThanks\n"
    "wait-until btnBattle\n"
    "quit\n";

// Strikes with both hands in turn, each `press` line given the control or key to use.
std::string Strikes(const std::string& leftPress, const std::string& rightPress, int rounds) {
    std::string lines;
    for (int i = 0; i < rounds; ++i) {
        lines += leftPress + "\nwait 0.6\n" + rightPress + "\nwait 0.6\n";
    }
    return lines;
}

class BattleProgram : public ProgramFolderTest {
  protected:
    BattleProgram() : ProgramFolderTest("qf-battle-") {}

    std::string DataDir(const char* name = "data") const { return (dir_ / name).string(); }

    // The battle's tutorial steps passed: the HUD takes touches from the first battle on. The
    // first loot box is behind too, so the home's guide does not point there instead.
    void PassBattleTutorial() {
        auto& store = platform::prefs::PreferenceStore::Current();
        std::filesystem::create_directories(DataDir());
        ASSERT_TRUE(store.Open(DataDir()));
        store.SetString("pref_tutorial", "[0,1,2,3,6]");
        store.Save();
        store.Close();
    }

    ProgramRun PlayScript(const std::string& lines, const std::string& extraArgs = "") {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return Execute("--headless --seed 1 --data-dir " + DataDir() +
                       " --quit-after 240 --script " + script.string() + " " + extraArgs + " 2>&1");
    }

    std::string DumpProfile() {
        return Execute("--data-dir " + DataDir() + " --dump-profile").output;
    }

    // An int the profile holds; a key never written holds its first-start value, 0.
    static int IntIn(const std::string& dump, const std::string& key) {
        const std::regex row("\\{\"key\":\"" + key + "\",\"type\":\"int\",\"value\":(-?\\d+)\\}");
        std::smatch match;
        return std::regex_search(dump, match, row) ? std::stoi(match[1].str()) : 0;
    }
};

TEST_F(BattleProgram, AFirstBattleWonWithTheMouseReturnsHomeOneStageAndEnemyOn) {
    PassBattleTutorial();
    const ProgramRun run =
        PlayScript(std::string(kEnterBattle) + "expect-active PanelPlaying/ControlButtons\n" +
                   // One strike aimed by a drag, as a thumb does; the rest straight at the enemy.
                   "drag ControlButtons/btnAttackLeft 0 -20 0.4\nwait 0.6\n" +
                   Strikes("hold ControlButtons/btnAttackLeft 0.3",
                           "hold ControlButtons/btnAttackRight 0.3", kRounds) +
                   kLeaveVictory);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = DumpProfile();
    EXPECT_EQ(IntIn(dump, "pref_index_stage"), 1) << dump;
    EXPECT_EQ(IntIn(dump, "pref_index_enemy"), 1) << dump;
}

TEST_F(BattleProgram, AFirstBattleWonWithTheKeyboardReturnsHomeOneStageAndEnemyOn) {
    PassBattleTutorial();
    const ProgramRun run = PlayScript(std::string(kEnterBattle) +
                                      Strikes("key J 0.3", "key K 0.3", kRounds) + kLeaveVictory);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = DumpProfile();
    EXPECT_EQ(IntIn(dump, "pref_index_stage"), 1) << dump;
    EXPECT_EQ(IntIn(dump, "pref_index_enemy"), 1) << dump;
}

// Standing still loses; the popup offers the revive at once and the way out only after 3 s,
// while its count runs down from 5.
constexpr const char* kLoseAndWatchTheOffer =
    "wait-until PopupGameOver 120\n"
    "expect-active PopupGameOver/imgCard/btnRevive\n"
    "expect-inactive PopupGameOver/imgCard/btnNoThanks\n"
    "expect-text PopupGameOver/imgCard/imgClock/Text 5\n"
    "wait 2.6\n"
    "expect-text PopupGameOver/imgCard/imgClock/Text 3\n"
    "wait 1\n"
    "expect-active PopupGameOver/imgCard/btnNoThanks\n";

TEST_F(BattleProgram, ALostBattleOffersTheReviveWithItsCountdownAndNoThanksGoesHome) {
    PassBattleTutorial();
    // Home well before the count would have taken it there (5.9 s after the popup opened).
    const ProgramRun run = PlayScript(std::string(kEnterBattle) + kLoseAndWatchTheOffer +
                                      "tap PopupGameOver/imgCard/btnNoThanks\n"
                                      "wait-until btnBattle 1.5\n"
                                      "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = DumpProfile();
    EXPECT_EQ(IntIn(dump, "pref_index_stage"), 0) << dump;
    EXPECT_EQ(IntIn(dump, "pref_index_enemy"), 0) << dump;
}

TEST_F(BattleProgram, AWatchedVideoRevivesThePlayerAndTheFightGoesOn) {
    PassBattleTutorial();
    const ProgramRun run = PlayScript(std::string(kEnterBattle) + kLoseAndWatchTheOffer +
                                          "tap PopupGameOver/imgCard/btnRevive\n"
                                          "wait-until \"Rewarded Video\"\n"
                                          "wait 5.5\n"
                                          "tap BtnClose\n"
                                          "wait 3\n"
                                          "expect-inactive PopupGameOver\n"
                                          "expect-active PanelPlaying/ControlButtons\n"
                                          "wait 4\n"
                                          "expect-active CanvasGamePlay\n"
                                          "quit\n",
                                      "--ads fill");
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(BattleProgram, WithoutVideosTheReviveDoesNothingAndTheCountdownGoesHome) {
    PassBattleTutorial();
    const ProgramRun run = PlayScript(std::string(kEnterBattle) + kLoseAndWatchTheOffer +
                                          "tap PopupGameOver/imgCard/btnRevive\n"
                                          "expect-active PopupGameOver\n"
                                          "wait-until btnBattle 10\n"
                                          "quit\n",
                                      "--ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

// One line a battle: "battle N: stage S, enemy NAME, victory|defeat|unfinished, T.T s".
TEST_F(BattleProgram, AutoplayPrintsOneLineABattleAndASeedRepeatsThem) {
    const auto autoplay = [this](const char* dir) {
        return Execute("--headless --data-dir " + DataDir(dir) +
                       " --autoplay 3 --seed 7 2>/dev/null");
    };
    const ProgramRun first = autoplay("first");
    const ProgramRun second = autoplay("second");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(first.output, second.output);
    const std::regex line(R"(battle [1-3]: stage \d+, enemy [A-Z]+, (victory|defeat), \d+\.\d s)");
    std::istringstream lines(first.output);
    std::string text;
    int count = 0;
    while (std::getline(lines, text)) {
        EXPECT_TRUE(std::regex_match(text, line)) << text;
        ++count;
    }
    EXPECT_EQ(count, 3) << first.output;
}

}  // namespace
}  // namespace qf::test
