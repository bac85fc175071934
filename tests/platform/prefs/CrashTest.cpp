// A writer killed at random moments must leave a profile that opens, passes the integrity check
// and holds one whole commit: every key from the same round, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileFile.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::prefs::PreferenceStore;

// Round n writes three keys that must agree; the text grows so that pages split and move.
[[noreturn]] void WriteRounds(const std::filesystem::path& dir) {
    PreferenceStore store;
    if (!store.Open(dir)) _exit(3);
    for (int n = store.GetInt("round") + 1;; ++n) {
        store.SetInt("round", n);
        store.SetFloat("half", static_cast<float>(n) / 2.0f);
        store.SetString("text", std::string(static_cast<std::size_t>(100 + (n % 50) * 40),
                                            static_cast<char>('a' + n % 26)) +
                                    std::to_string(n));
        if (!store.Save()) _exit(4);
    }
}

TEST(PreferenceStoreCrash, KilledWritersNeverLeaveATornProfile) {
    HeadlessWorld world;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> delayUs(0, 6000);
    int lastRound = 0;
    constexpr int kKills = 220;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteRounds(world.DataDir());
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with " << WEXITSTATUS(status);

        platform::prefs::ProfileFile file;
        std::string error;
        std::vector<platform::prefs::OddRow> odd;
        ASSERT_TRUE(file.Open(world.DataDir() / platform::prefs::kProfileFileName, false, error))
            << "after kill " << kill << ": " << error;
        std::map<std::string, platform::prefs::PrefValue> values;
        ASSERT_TRUE(file.ReadAll(values, odd, error)) << error;
        file.Close();
        if (values.empty()) continue;  // killed before the first commit
        const int round = values.at("round").i;
        EXPECT_GE(round, lastRound) << "a committed round was lost";
        EXPECT_EQ(values.at("half").f, static_cast<float>(round) / 2.0f)
            << "torn at round " << round;
        const std::string& text = values.at("text").s;
        EXPECT_EQ(text.substr(text.size() - std::to_string(round).size()), std::to_string(round));
        lastRound = round;
    }
    EXPECT_GT(lastRound, kKills) << "the writer should get many rounds in";
}

}  // namespace
}  // namespace qf::test
