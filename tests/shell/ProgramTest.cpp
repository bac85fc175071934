// Runs the real program the way a player or a script would.
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int exitCode;
    std::string output;  // stdout and stderr
};

ProgramRun Program(const std::string& args, const std::string& env = "") {
    const std::string command = env + " " + QF_PROGRAM_PATH + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string TempDir() {
    return (std::filesystem::temp_directory_path() / ("qf-program-" + std::to_string(::getpid())))
        .string();
}

TEST(Program, HelpAndVersionPrintAndSucceed) {
    const ProgramRun help = Program("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: quorvane-fighter"), std::string::npos);
    EXPECT_NE(help.output.find("--quit-after SECONDS"), std::string::npos);
    const ProgramRun version = Program("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("quorvane-fighter "), std::string::npos);
}

TEST(Program, BadFlagPrintsTheProblemAndTheUsageWithCode2) {
    const ProgramRun run = Program("--quit-after never");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("bad --quit-after 'never'"), std::string::npos);
    EXPECT_NE(run.output.find("Usage:"), std::string::npos);
}

TEST(Program, HeadlessRunsForTheGivenGameTimeAndExits) {
    const std::string dir = TempDir();
    const ProgramRun run = Program("--headless --no-sound --quit-after 0.5 --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

TEST(Program, WithoutADisplayItSaysHowToRunHeadless) {
    const ProgramRun run = Program("--data-dir " + TempDir(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no display"), std::string::npos);
    EXPECT_NE(run.output.find("--headless"), std::string::npos);
}

TEST(Program, UnknownSceneIsAnError) {
    const std::string dir = TempDir();
    const ProgramRun run = Program("--headless --quit-after 0.1 --scene Nowhere --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown scene 'Nowhere'"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The sound library is pointed at a device that exists nowhere, so the run has no output on any
// machine; the library's own diagnostics stay unasked for.
TEST(Program, WithoutASoundDeviceItPrintsOneWarningAndNothingFromTheSoundLibrary) {
    const std::string dir = TempDir();
    std::filesystem::create_directories(dir);
    const std::string conf = dir + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=alsa\n[alsa]\ndevice=qf-no-such-device\n";
    const ProgramRun run =
        Program("--play-sound punch --data-dir " + dir,
                "env -u ALSOFT_LOGLEVEL ALSOFT_DRIVERS=alsa ALSOFT_CONF=" + conf);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> lines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    EXPECT_THAT(lines, ::testing::ElementsAre("warning: Sound is off: no sound output device could "
                                              "be opened; the game runs silent",
                                              ::testing::StartsWith("played punch ")));
    std::filesystem::remove_all(dir);
}

}  // namespace
