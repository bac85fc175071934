#pragma once
// Runs a program of the build with its output captured, for the end-to-end checks of the home.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace qf::test {

struct ProgramRun {
    int exitCode;
    std::string output;
};

// Standard output and error together; the exit code, or -1 when the program did not exit.
inline ProgramRun Execute(const std::string& program, const std::string& args) {
    const std::string command = "ALSOFT_DRIVERS=null " + program + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace qf::test
