// The tutorial through the real program, as a new player meets it: led from the home into the
// first battle and through its dodge, guard and attack steps, each freezing the fight until the
// exposed control is pressed; the progress read back with --dump-profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRunner.h"

namespace qf::test {
namespace {

ProgramRun Execute(const std::string& args) {
    return RunProgram(QF_PROGRAM_PATH, args + " 2>&1");
}

class TutorialProgram : public ProgramFolderTest {
  protected:
    TutorialProgram() : ProgramFolderTest("qf-tutorial-") {}

    ProgramRun PlayScript(const std::string& lines) {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return Execute("--headless --seed 7 --data-dir " + (dir_ / "data").string() +
                       " --quit-after 120 --script " + script.string());
    }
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
    "expect-inactive TutorialOverlay\n"
    "quit\n";

TEST_F(TutorialProgram, AFreshProfileIsGuidedIntoAndThroughTheFirstBattlesSteps) {
    const ProgramRun run = PlayScript(kFirstBattle);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Stored("pref_tutorial"),
              R"({"key":"pref_tutorial","type":"string","value":"[0,1,2,3]"})");
}

}  // namespace
}  // namespace qf::test
