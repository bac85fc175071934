// The crate row through the real program: a crate seeded in the profile is unlocked, its timer
// runs out on a moved clock, opening it pays out and shows the reward screen, and closing that
// brings the home back; the profile is read back with --dump-profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/ProgramRunner.h"
#include "SeededProfile.h"
#include "platform/prefs/PreferenceStore.h"

namespace qf::test {
namespace {

ProgramRun Execute(const std::string& args) {
    return RunProgram(QF_PROGRAM_PATH, args + " 2>&1");
}

class CrateRowProgram : public ProgramFolderTest {
  protected:
    CrateRowProgram() : ProgramFolderTest("qf-crates-") {}

    // Writes the crate list into the profile of a player who knows crates, as the victory
    // screen would have left it.
    void SeedCrates(const std::string& crates) {
        SeedReturningPlayer(dir_ / "data", kTutorialDone);
        platform::prefs::PreferenceStore store;
        std::filesystem::create_directories(dir_ / "data");
        ASSERT_TRUE(store.Open(dir_ / "data"));
        store.SetString("pref_data_crates", crates);
        ASSERT_TRUE(store.Save());
        store.Close();
    }

    ProgramRun PlayScript(const std::string& lines) {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return Execute("--headless --data-dir " + (dir_ / "data").string() +
                       " --quit-after 60 --script " + script.string());
    }

    // The value of `key` in the dump, as its JSON text.
    std::string Dumped(const std::string& key) {
        const std::string dump =
            Execute("--data-dir " + (dir_ / "data").string() + " --dump-profile").output;
        std::size_t at = dump.find("{\"key\":\"" + key + "\"");
        if (at == std::string::npos) return {};
        const std::size_t end = dump.find('\n', at);
        return dump.substr(at, end - at);
    }
};

TEST_F(CrateRowProgram, ASeededCrateIsUnlockedWaitedForOpenedAndTheHomeComesBackFromTheRewards) {
    SeedCrates(R"([{"Type":2,"DueTime":0,"IsNew":true,"IsUnlock":false},)"
               R"({"Type":0,"DueTime":0,"IsNew":false,"IsUnlock":false},)"
               R"({"Type":0,"DueTime":0,"IsNew":false,"IsUnlock":false},)"
               R"({"Type":0,"DueTime":0,"IsNew":false,"IsUnlock":false}])");
    const ProgramRun run = PlayScript(
        "wait-until PanelCrate/SlotContainer/Slot_1\n"
        "wait 1.5\n"
        "expect-text Slot_1/Lock/Strip/txtCountdown 2:00\n"
        "tap PanelCrate/SlotContainer/Slot_1\n"
        "wait 1\n"
        "expect-active PopupCrate/RootContainer/BtnUnlock\n"
        "tap PopupCrate/RootContainer/BtnUnlock\n"
        "expect-text PopupCrate/RootContainer/Time/TxtTime 02:00\n"
        "expect-text BtnOpenImmediate/TxtRequireGem 60\n"
        "wait 1.2\n"
        "expect-text PopupCrate/RootContainer/Time/TxtTime 01:59\n"
        "tap PopupCrate/RootContainer/btnClose\n"
        "wait 1\n"
        "expect-active Slot_1/Remaining\n"
        "clock +130\n"
        "wait 1.2\n"
        "expect-active Slot_1/Success\n"
        "tap PanelCrate/SlotContainer/Slot_1\n"
        "wait 1\n"
        "expect-active PopupCrate/RootContainer/BtnOpen\n"
        "tap PopupCrate/RootContainer/BtnOpen\n"
        "wait 0.5\n"
        "expect-inactive PopupCrate\n"
        "expect-inactive CanvasHome\n"
        "expect-active CanvasRewarded/CrateHolder/Crate\n"
        "wait 1\n"
        "tap CanvasRewarded/btnOpenImmediately\n"
        "wait 3\n"
        "expect-active CanvasRewarded/Summary\n"
        "tap CanvasRewarded/btnTapArea\n"
        "wait 1\n"
        "expect-inactive CanvasRewarded/Summary\n"
        "expect-active CanvasHome\n"
        "expect-active PanelCrate/SlotContainer/Slot_1/txtEmpty\n"
        "expect-inactive PanelCrate/SlotContainer/Slot_1/Location\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_NE(Dumped("pref_data_crates").find(R"([{\"Type\":0,\"DueTime\":0,)"), std::string::npos)
        << Dumped("pref_data_crates");
    std::smatch gold;
    const std::string goldLine = Dumped("pref_gold");
    ASSERT_TRUE(std::regex_search(goldLine, gold, std::regex(R"("value":(\d+))"))) << goldLine;
    EXPECT_GE(std::stoi(gold[1]), 10) << "a rare crate gives 10 to 15 gold";
    EXPECT_LE(std::stoi(gold[1]), 15);
    // The fragments went to items, which the fresh profile did not have; enough of them unlock
    // an item, and the unlock spends them, so only the records tell that they arrived.
    const std::string inventory = Dumped("pref_save_inventory");
    const std::regex item(R"(\\"(\w+)\\":\{\\"Id\\":(\d+))");
    int items = 0;
    for (std::sregex_iterator it(inventory.begin(), inventory.end(), item), end; it != end; ++it)
        ++items;
    EXPECT_GE(items, 1) << inventory;
}

}  // namespace
}  // namespace qf::test
