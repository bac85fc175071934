// The tutorial through the real program, as a new player meets it: led from the home into the
// first battle and through its dodge, guard and attack steps, each freezing the fight until the
// exposed control is pressed; the progress read back with --dump-profile.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun Execute(const std::string& args) {
    const std::string command =
        std::string("ALSOFT_DRIVERS=null ") + QF_PROGRAM_PATH + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class TutorialProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("qf-tutorial-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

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

    std::filesystem::path dir_;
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
