#pragma once
// The game program driven as a player would: a script played headless over the test's own data
// folder, and the profile read back with --dump-profile.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRunner.h"
#include "SeededProfile.h"

namespace qf::test {

class ScriptedProgram : public ProgramFolderTest {
  protected:
    ScriptedProgram() : ProgramFolderTest("qf-script-") {}

    // A returning player's profile: a new player's guide would hold every tap but its own.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        SeedReturningPlayer(dir_ / "data", kPastTheFirstLootBox);
    }

    ProgramRun PlayScript(const std::string& lines, const std::string& extraArgs = "") {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return RunProgram(QF_PROGRAM_PATH, "--headless --seed 7 --data-dir " +
                                               (dir_ / "data").string() +
                                               " --quit-after 90 --script " + script.string() +
                                               " " + extraArgs + " 2>&1");
    }
    std::string DumpProfile() {
        return RunProgram(QF_PROGRAM_PATH,
                          "--data-dir " + (dir_ / "data").string() + " --dump-profile 2>&1")
            .output;
    }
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
