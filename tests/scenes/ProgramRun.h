#pragma once
// The game program driven as a player would: a script played headless over a data folder of
// the test's own, and the profile read back with --dump-profile.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qf::test {

struct ProgramRun {
    int exitCode;
    std::string output;
};

inline ProgramRun ExecuteProgram(const std::string& program, const std::string& args) {
    const std::string command = "ALSOFT_DRIVERS=null " + program + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ScriptedProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("qf-script-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    ProgramRun PlayScript(const std::string& lines, const std::string& extraArgs = "") {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return ExecuteProgram(QF_PROGRAM_PATH,
                              "--headless --seed 7 --data-dir " + (dir_ / "data").string() +
                                  " --quit-after 90 --script " + script.string() + " " + extraArgs);
    }
    std::string DumpProfile() {
        return ExecuteProgram(QF_PROGRAM_PATH,
                              "--data-dir " + (dir_ / "data").string() + " --dump-profile")
            .output;
    }

    std::filesystem::path dir_;
};

// Script lines that tap `path` `times` times.
inline std::string Taps(const std::string& path, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += "tap " + path + "\n";
    return lines;
}

// Script lines that type `code` on the test panel's keypad.
inline std::string KeypadTaps(const std::string& code) {
    std::string lines;
    for (char c : code) lines += "tap Keyboard/Number_" + std::string(1, c) + "\n";
    return lines;
}

}  // namespace qf::test
