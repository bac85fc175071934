// The reward screen's preview program: a rolled crate skipped to its summary and tapped away
// through the real program, which says when the screen has closed.
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(RewardsPreview, ACrateSkippedToItsSummaryClosesOnATap) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("qf-rewards-preview-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string command = std::string(QF_REWARDS_PREVIEW) + " --headless --scene Crate" +
                                " --data-dir " + dir.string() + " --quit-after 60 --script " +
                                QF_REWARDS_SKIP_SCRIPT + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_THAT(out, ::testing::HasSubstr("Reward screen closed"));
    std::filesystem::remove_all(dir);
}

}  // namespace
