// The reward screen's preview program: a rolled crate skipped to its summary and tapped away
// through the real program, which says when the screen has closed.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ProgramRunner.h"

namespace qf::test {
namespace {

TEST(RewardsPreview, ACrateSkippedToItsSummaryClosesOnATap) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("qf-rewards-preview-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const ProgramRun run = RunProgram(
        QF_REWARDS_PREVIEW, "--headless --scene Crate --data-dir " + dir.string() +
                                " --quit-after 60 --script " + QF_REWARDS_SKIP_SCRIPT + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("Reward screen closed"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qf::test
