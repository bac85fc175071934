// The inventory through the real program: the preview's walkthrough script taps slots and
// buttons as a player would, and the profile it leaves behind shows what was changed.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ProgramRunner.h"

namespace qf::test {
namespace {

ProgramRun Preview(const std::string& args) {
    return RunProgram(QF_INVENTORY_PREVIEW, args + " 2>&1");
}

TEST(InventoryWalkthrough, UnequipsUpgradesAndLeavesTheChangesInTheProfile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("qf-inventory-walkthrough-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string data = "--data-dir " + dir.string();
    const ProgramRun run =
        Preview("--headless " + data + " --quit-after 60 --script " + QF_INVENTORY_WALKTHROUGH);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const ProgramRun dump = Preview(data + " --dump-profile");
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    using ::testing::HasSubstr;
    EXPECT_THAT(dump.output, HasSubstr(R"({"key":"pref_armor","type":"string","value":"None"})"));
    EXPECT_THAT(dump.output,
                HasSubstr(R"({"key":"pref_weapon_left","type":"string","value":"None"})"));
    EXPECT_THAT(dump.output, HasSubstr(R"({"key":"pref_gold","type":"int","value":320})"));
    EXPECT_THAT(dump.output, HasSubstr(R"(\"Sword001\":{\"Id\":0,\"Rank\":0,\"Level\":4,)"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qf::test
