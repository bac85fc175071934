#pragma once
// Running a program of the game from a test, as a shell would, with the sound off; and a fresh
// folder per test for its data.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace qf::test {

struct ProgramRun {
    int exitCode;
    std::string output;  // what the command line sends to its standard output
};

// A whole shell command line, as it stands.
inline ProgramRun RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// `arguments` may say where the program's standard error goes ("2>&1", "2>/dev/null").
inline ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
    return RunCommand("ALSOFT_DRIVERS=null " + program + " " + arguments);
}

class ProgramFolderTest : public ::testing::Test {
  protected:
    explicit ProgramFolderTest(const char* prefix) : prefix_(prefix) {}

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix_ + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;

  private:
    std::string prefix_;
};

}  // namespace qf::test
