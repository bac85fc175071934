// A won battle through the real program, headless: the bot fights, then leaves the victory as a
// player would (the crate collected, the spin's base reward taken), and the profile is read
// back with --dump-profile.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun Execute(const std::string& args) {
    const std::string command = "ALSOFT_DRIVERS=null " QF_PROGRAM_PATH " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The stored value of one key in a --dump-profile listing, as its JSON text.
std::string Stored(const std::string& dump, const std::string& key) {
    const std::regex line("\\{\"key\":\"" + key + "\",\"type\":\"[a-z]+\",\"value\":(.*)\\}");
    std::smatch m;
    return std::regex_search(dump, m, line) ? m[1].str() : "";
}

class VictoryProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("qf-victory-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Data() const { return (dir_ / "data").string(); }

    std::filesystem::path dir_;
};

TEST_F(VictoryProgram, AWonBattleStoresACrateMovesTheCountersOnceAndPaysTheBaseReward) {
    const ProgramRun run =
        Execute("--headless --seed 3 --autoplay 1 --quit-after 120 --data-dir " + Data());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("battle 1: stage 1, enemy BRAWLER, victory"), std::string::npos)
        << run.output;
    const std::string dump = Execute("--data-dir " + Data() + " --dump-profile").output;
    EXPECT_EQ(Stored(dump, "pref_index_stage"), "1") << dump;
    EXPECT_EQ(Stored(dump, "pref_index_enemy"), "1") << dump;
    const std::string crates = Stored(dump, "pref_data_crates");
    const std::regex stored("\\\\\"Type\\\\\":[123]");
    EXPECT_EQ(std::distance(std::sregex_iterator(crates.begin(), crates.end(), stored),
                            std::sregex_iterator()),
              1)
        << crates;
    const int gold = std::stoi(Stored(dump, "pref_gold"));
    const int gems = std::stoi(Stored(dump, "pref_gem"));
    EXPECT_GE(gold, 30);
    EXPECT_LE(gold, 100);
    EXPECT_GE(gems, 1);
    EXPECT_LE(gems, 3);
}

}  // namespace
