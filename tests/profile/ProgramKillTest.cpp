// The real program killed with SIGKILL at random moments while it writes the profile.
#include <gtest/gtest.h>
#include <unistd.h>

#include "profile/KillHarness.h"

namespace qf::test {
namespace {

using MakeDriver = killrun::KillDriver (*)(const std::filesystem::path& program,
                                           const std::filesystem::path& workDir);

// A thousand kills of the driver's runs; fails the test on any problem or a short count.
killrun::KillReport AThousandKills(MakeDriver make, int jobs) {
    const auto work =
        std::filesystem::temp_directory_path() / ("qf-kill-test-" + std::to_string(::getpid()));
    const killrun::KillDriver driver = make(QF_PROGRAM_PATH, work);
    killrun::KillOptions options;
    options.kills = 1000;
    options.jobs = jobs;
    const killrun::KillReport report = killrun::RunKills(QF_PROGRAM_PATH, driver, options);
    std::filesystem::remove_all(work);

    std::string problems;
    for (const std::string& p : report.problems) problems += "\n  " + p;
    EXPECT_TRUE(report.problems.empty()) << problems;
    EXPECT_EQ(report.kills, 1000);
    std::printf("%d kills: %d as before, %d as after, %d in between, %d amid toggling\n",
                report.kills, report.asBefore, report.asAfter, report.between, report.amidToggling);
    return report;
}

TEST(ProgramKill, AThousandKillsLeaveAWholeProfileHoldingValuesFromBeforeOrAfter) {
    const killrun::KillReport report = AThousandKills(&killrun::ProfileBootDriver, 1);
    // Kills fell on both sides of the writes, so both outcomes were really checked.
    EXPECT_GT(report.asBefore, 0);
    EXPECT_GT(report.asAfter, 0);
}

// Thousands of taps on the music and vibration switches, a write every two frames: kills must
// find each switch on or off and every other key as before or after, and some must land while
// the switches are being toggled, not only before the home opens.
TEST(ProgramKill, AThousandKillsAmidSettingsTapsLeaveEachSwitchOnOrOff) {
    // A round takes about a second, mostly waiting for the home, so four run at once.
    const killrun::KillReport report = AThousandKills(
        [](const std::filesystem::path& program, const std::filesystem::path& workDir) {
            return killrun::SettingsTapDriver(program, workDir);
        },
        4);
    EXPECT_GT(report.amidToggling, 0);
    EXPECT_GT(report.asBefore, 0);
}

}  // namespace
}  // namespace qf::test
