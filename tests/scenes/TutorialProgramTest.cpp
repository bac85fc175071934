// The tutorial through the real program, as a new player meets it: led from the home into the
// first battle and through its dodge, guard and attack steps, each freezing the fight until the
// exposed control is pressed; then, back home, through the first crate and the first loot box.
// The progress is read back with --dump-profile, and carries over a run that was killed.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRunner.h"

namespace qf::test {
namespace {

ProgramRun Execute(const std::string& args) {
    return RunProgram(QF_PROGRAM_PATH, args + " 2>&1");
}

class TutorialProgram : public ProgramFolderTest {
  protected:
    TutorialProgram() : ProgramFolderTest("qf-tutorial-") {}

    ProgramRun PlayScript(const std::string& lines) {
        return Execute(ScriptedArgs(lines) + " --quit-after 240");
    }
    // The script's last line is a long wait, played fast headless; the kill comes in the middle
    // of it, well after the lines before it are done.
    ProgramRun PlayScriptThenKill(const std::string& lines) {
        return RunProgram(
            "timeout --signal=KILL " + std::to_string(kKillAfterSeconds) + " " + QF_PROGRAM_PATH,
            ScriptedArgs(lines) + " 2>&1");
    }
    std::string ScriptedArgs(const std::string& lines) {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return "--headless --seed 7 --data-dir " + (dir_ / "data").string() + " --script " +
               script.string();
    }
    static constexpr int kKillAfterSeconds = 15;
    std::string Stored(const std::string& key) {
        const std::string dump =
            Execute("--data-dir " + (dir_ / "data").string() + " --dump-profile").output;
        const std::size_t at = dump.find("{\"key\":\"" + key + "\"");
        return at == std::string::npos ? "" : dump.substr(at, dump.find('\n', at) - at);
    }
};

// Each step waits for the zoom of its holes (0.75 s) before its control is pressed.
constexpr const char* kFirstBattle =
    "wait-until btnBattle\n"
    "wait-until TutorialOverlay 10\n"
    "expect-inactive TutorialOverlay/Unmask_2\n"
    "expect-inactive TutorialOverlay/TxtGuide\n"
    "wait 1\n"
    "tap PanelHome/btnBattle\n"
    "expect-inactive TutorialOverlay\n"
    // The enemy's first weak moment asks for a dodge, with both dodge controls exposed.
    "wait-until TutorialOverlay 60\n"
    "expect-active TutorialOverlay/Unmask_2\n"
    "expect-active TutorialOverlay/TxtGuide\n"
    "wait 1\n"
    "tap btnDodgeLeft\n"
    "expect-inactive TutorialOverlay\n"
    // The next one asks for the guard, one hole only.
    "wait-until TutorialOverlay 60\n"
    "expect-inactive TutorialOverlay/Unmask_2\n"
    "wait 1\n"
    "tap btnDefense\n"
    "expect-inactive TutorialOverlay\n"
    // Then the attack, on both hands.
    "wait-until TutorialOverlay 60\n"
    "expect-active TutorialOverlay/Unmask_2\n"
    "wait 1\n"
    "hold btnAttackRight 0.4\n"
    "expect-inactive TutorialOverlay\n";

// The rest of the fight with the attack keys, which touch nothing once the enemy is down; then
// the victory left as a player would: the crate collected, the spin's base reward taken.
std::string WinAndLeaveTheVictory() {
    std::string lines;
    for (int round = 0; round < 12; ++round) lines += "key J 0.3\nwait 0.6\nkey K 0.3\nwait 0.6\n";
    return lines +
           "wait-until CrateContainer/btnCollect 30\n"
           "wait 0.5\n"
           "tap CrateContainer/btnCollect\n"
           "wait-until SpindleContainer/btnNoThanks 8\n"
           "wait 0.2\n"
           "tap SpindleContainer/btnNoThanks\n";
}

// Home again: the guide points at the new crate's slot, then at the popup's unlock button.
constexpr const char* kUnlockTheFirstCrate =
    "wait-until btnBattle\n"
    "wait-until TutorialOverlay 10\n"
    "wait 1\n"
    "tap PanelCrate/SlotContainer/Slot_1\n"
    "expect-inactive TutorialOverlay\n"
    "wait-until PopupCrate/RootContainer/BtnUnlock 5\n"
    "wait-until TutorialOverlay 5\n"
    "wait 1\n"
    "tap PopupCrate/RootContainer/BtnUnlock\n";

// The reward screen's reveal skipped to its summary, which takes the closing tap once its last
// card has popped in (a loot box's three cards and gold need about 2 s).
constexpr const char* kSkipTheRewardsAndClose =
    "wait-until CanvasRewarded/btnOpenImmediately 5\n"
    "wait 1\n"
    "tap CanvasRewarded/btnOpenImmediately\n"
    "wait-until CanvasRewarded/Summary 5\n"
    "wait 2.5\n"
    "tap CanvasRewarded/btnTapArea\n";

// The open button stands at once, without the timer; after the crate's rewards the guide leads
// to the loot boxes and their single purchase.
std::string OpenTheCrateAndTheFirstLootBox() {
    return std::string(
               "wait-until TutorialOverlay 5\n"
               "wait 1\n"
               "tap PopupCrate/RootContainer/BtnOpen\n"
               "expect-inactive TutorialOverlay\n") +
           kSkipTheRewardsAndClose +
           "wait-until TutorialOverlay 10\n"
           "wait 1\n"
           "tap PanelHome/btnLootBox\n"
           "expect-inactive TutorialOverlay\n"
           "wait-until TutorialOverlay 5\n"
           "wait 1\n"
           "tap btnBuyX1\n"
           "expect-inactive TutorialOverlay\n" +
           kSkipTheRewardsAndClose +
           "wait 1\n"
           "expect-inactive CanvasRewarded\n";
}

// A later start finds the first crate unlocking: the guide goes from its slot straight to the
// popup's open button.
constexpr const char* kBackToTheUnlockingCrate =
    "wait-until btnBattle\n"
    "wait-until TutorialOverlay 10\n"
    "wait 1\n"
    "tap PanelCrate/SlotContainer/Slot_1\n"
    "expect-inactive TutorialOverlay\n"
    "wait-until PopupCrate/RootContainer/BtnOpen 5\n";

// With the course behind, the home stays clear of the guide once it has faded in.
constexpr const char* kNoGuideAnyMore =
    "wait-until btnBattle\n"
    "wait 2\n"
    "expect-inactive CanvasTutorial/TutorialOverlay\n"
    "quit\n";

constexpr const char* kAllPassed =
    R"({"key":"pref_tutorial","type":"string","value":"[0,1,2,3,4,5,6]"})";

TEST_F(TutorialProgram, AFreshProfileIsGuidedIntoAndThroughTheFirstBattlesSteps) {
    const ProgramRun run = PlayScript(std::string(kFirstBattle) + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Stored("pref_tutorial"),
              R"({"key":"pref_tutorial","type":"string","value":"[0,1,2,3]"})");
}

TEST_F(TutorialProgram, AFirstLaunchIsGuidedThroughTheWholeCourseAndARestartShowsNoGuide) {
    const ProgramRun course =
        PlayScript(std::string(kFirstBattle) + WinAndLeaveTheVictory() + kUnlockTheFirstCrate +
                   OpenTheCrateAndTheFirstLootBox() + "quit\n");
    ASSERT_EQ(course.exitCode, 0) << course.output;
    EXPECT_EQ(Stored("pref_tutorial"), kAllPassed);

    const ProgramRun restart = PlayScript(kNoGuideAnyMore);
    EXPECT_EQ(restart.exitCode, 0) << restart.output;
}

// The first run is killed outright (SIGKILL, as a phone's task killer does) while it idles after
// the unlock; what it had recorded by then is all the next start gets.
TEST_F(TutorialProgram, ARunKilledAfterTheCrateUnlockIsFinishedByTheNextOne) {
    const ProgramRun killed =
        PlayScriptThenKill(std::string(kFirstBattle) + WinAndLeaveTheVictory() +
                           kUnlockTheFirstCrate + "wait 36000\n");
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
    ASSERT_EQ(Stored("pref_tutorial"),
              R"({"key":"pref_tutorial","type":"string","value":"[0,1,2,3,4]"})");

    const ProgramRun resumed = PlayScript(std::string(kBackToTheUnlockingCrate) +
                                          OpenTheCrateAndTheFirstLootBox() + "quit\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
    EXPECT_EQ(Stored("pref_tutorial"), kAllPassed);
    EXPECT_EQ(PlayScript(kNoGuideAnyMore).exitCode, 0);
}

}  // namespace
}  // namespace qf::test
