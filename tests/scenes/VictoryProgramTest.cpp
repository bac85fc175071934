// A won battle through the real program, headless: the bot fights, then leaves the victory as a
// player would (the crate collected, the spin's base reward taken), and the profile is read
// back with --dump-profile.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/ProgramRunner.h"

namespace qf::test {
namespace {

ProgramRun Execute(const std::string& args) {
    return RunProgram(QF_PROGRAM_PATH, args + " 2>&1");
}

// The stored value of one key in a --dump-profile listing, as its JSON text.
std::string Stored(const std::string& dump, const std::string& key) {
    const std::regex line("\\{\"key\":\"" + key + "\",\"type\":\"[a-z]+\",\"value\":(.*)\\}");
    std::smatch m;
    return std::regex_search(dump, m, line) ? m[1].str() : "";
}

class VictoryProgram : public ProgramFolderTest {
  protected:
    VictoryProgram() : ProgramFolderTest("qf-victory-") {}
    std::string Data() const { return (dir_ / "data").string(); }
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
}  // namespace qf::test
