// The home through the real program, as a new player meets it: scripted runs headless, the
// profile read back with --dump-profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRunner.h"
#include "SeededProfile.h"

namespace qf::test {
namespace {

// Runs the built game headless as a separate process on a data folder of the test's own, steers it
// with a script of taps, waits and expectations, and judges it by exit code, printed output and
// stored profile. A test may first seed or stock that folder, then plays a script, and some dump
// the profile afterwards. Runs within one test share the folder, so each starts from what the one
// before it saved, and their order matters. Error output is merged into the normal output, so a
// failed assertion can print both.
ProgramRun Execute(const std::string& program, const std::string& args) {
    return RunProgram(program, args + " 2>&1");
}

class HomeProgram : public ProgramFolderTest {
  protected:
    HomeProgram() : ProgramFolderTest("qf-home-") {}

    // Scripts go beside the data folder under the given name, so a test that plays two keeps both
    // files. The extra arguments come last on the command line.
    ProgramRun PlayScript(const std::string& name, const std::string& lines,
                          const std::string& extraArgs = "") {
        const std::filesystem::path script = dir_ / name;
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the program starts and reads it.
        std::ofstream(script) << lines;
        return Execute(QF_PROGRAM_PATH, "--headless --data-dir " + (dir_ / "data").string() +
                                            " --quit-after 60 --script " + script.string() + " " +
                                            extraArgs);
    }
    void ReturningPlayer() { SeedReturningPlayer(dir_ / "data", kPastTheFirstLootBox); }
    // Only the text is returned and the exit code is dropped, so a dump that fails shows up as a
    // missing key in the caller's search.
    std::string DumpProfile() {
        return Execute(QF_PROGRAM_PATH,
                       "--data-dir " + (dir_ / "data").string() + " --dump-profile")
            .output;
    }
};

// Nothing is seeded here, so stage 1 and 0 gold must come from the game's own defaults.
TEST_F(HomeProgram, AFreshProfileFadesIntoTheHomeWithNoPopup) {
    const ProgramRun run = PlayScript("fresh.txt",
                                      "wait-until btnBattle\n"
                                      "wait 1\n"
                                      "expect-active CanvasHome\n"
                                      "expect-text TxtCurrentStage 1\n"
                                      "expect-text btnGold/Text 0\n"
                                      "expect-inactive DailyReward\n"
                                      "expect-inactive PopupRate\n"
                                      "expect-inactive PanelSetting/Content\n"
                                      "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(HomeProgram, MusicSwitchedOffInTheSettingsStaysOffAfterARestart) {
    ReturningPlayer();
    const ProgramRun first = PlayScript("off.txt",
                                        "wait-until btnSetting\n"
                                        "wait 1\n"
                                        "tap btnSetting\n"
                                        "wait 0.8\n"
                                        "tap btnMusic\n"
                                        "expect-active btnMusic/imgOff\n"
                                        "tap PanelSetting/Content/Container/btnClose\n"
                                        "wait 0.8\n"
                                        "expect-inactive PanelSetting/Content\n"
                                        "quit\n");
    // Fatal on failure, since the second run means nothing unless the first one got through its
    // script and quit.
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The stored int is 0 when music is off. The search covers the whole JSON object, so key, type
    // and value must all match.
    EXPECT_NE(DumpProfile().find(R"({"key":"pref_setting_music","type":"int","value":0})"),
              std::string::npos);

    // A new process has only the profile to go by, so the lit off image shows that the setting is
    // read back as well as written.
    const ProgramRun second = PlayScript("again.txt",
                                         "wait-until btnSetting\n"
                                         "wait 1\n"
                                         "tap btnSetting\n"
                                         "wait 0.8\n"
                                         "expect-active btnMusic/imgOff\n"
                                         "quit\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

// The inventory preview stocks the profile once (gold, fragments, a SHORT SWORD at level 3 in the
// left hand); the game itself then opens it from the home.
TEST_F(HomeProgram, TheInventoryUpgradesAndEquipsASwordAndTheHomeCharacterHoldsIt) {
    // The preview is a program of its own writing to the same data folder; it has to finish before
    // the game opens that profile.
    const ProgramRun stock = Execute(
        QF_INVENTORY_PREVIEW, "--headless --quit-after 0.5 --data-dir " + (dir_ / "data").string());
    ASSERT_EQ(stock.exitCode, 0) << stock.output;
    // Seeded on top of the stocked profile, so the seed must leave gold and inventory alone: the
    // script needs the sword still at level 3 and the gold to upgrade it.
    ReturningPlayer();
    // One upgrade takes the sword from level 3 to 4, shown as 4/5. It starts out in the left hand,
    // so it is removed first; otherwise the closing checks would pass without the equip button
    // doing anything.
    const ProgramRun run = PlayScript("sword.txt",
                                      "wait-until btnSetting\n"
                                      "wait 1\n"
                                      "tap PanelHome/btnUpgrade\n"
                                      "wait-until PopupInventory\n"
                                      "wait 1\n"
                                      "tap RowHands/ItemWeaponLeft\n"
                                      "wait-until PopupSelectItem\n"
                                      "wait 1\n"
                                      "expect-text PanelTitle/txtWeaponName \"SHORT SWORD\"\n"
                                      "tap UpgradeRequire/btnUpgrade\n"
                                      "expect-text PanelTitle/Slider/txtLevelOfRank 4/5\n"
                                      "tap Actions/btnRemoveLeft\n"
                                      "expect-inactive WeaponLeftContainer/Weapon_SHORTSWORD\n"
                                      "tap Actions/btnEquipLeft\n"
                                      "expect-active RowHands/ItemWeaponLeft/Equipped\n"
                                      "expect-active WeaponLeftContainer/Weapon_SHORTSWORD\n"
                                      "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = DumpProfile();
    EXPECT_NE(dump.find(R"({"key":"pref_weapon_left","type":"string","value":"Sword001"})"),
              std::string::npos)
        << dump;
    // The inventory is JSON text held inside a JSON string, so its quotes arrive with backslashes,
    // which the raw literal matches as they are. Level 4 is the stocked 3 plus the one upgrade.
    EXPECT_NE(dump.find(R"(\"Sword001\":{\"Id\":0,\"Rank\":0,\"Level\":4)"), std::string::npos)
        << dump;
}

// The shop's free gold is paid by a rewarded video: with videos to fill it the placeholder
// covers the game; without fill nothing shows and the shop stays.
constexpr const char* kWatchShopVideo =
    "wait-until btnSetting\n"
    "wait 1\n"
    "tap PanelHome/btnShop\n"
    "wait-until PanelShop\n"
    "wait 1\n"
    "tap ShopItem_FreeGold/BtnBuy\n"
    "wait 1.5\n";

TEST_F(HomeProgram, WithVideosToFillTheShopsVideoShowsThePlaceholder) {
    ReturningPlayer();
    // The std::string wrapper is needed because two character literals can't be joined with +. The
    // object name holds a space, so the script quotes it.
    const ProgramRun run = PlayScript(
        "fill.txt", std::string(kWatchShopVideo) + "expect-active \"Rewarded Video\"\nquit\n",
        "--ads fill");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(HomeProgram, WithoutFillTheShopsVideoShowsNothing) {
    ReturningPlayer();
    const ProgramRun run =
        PlayScript("nofill.txt", std::string(kWatchShopVideo) + "expect-active PanelShop\nquit\n",
                   "--ads nofill");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // An active shop panel would also be seen if the tap had done nothing. The "No fill" line
    // shows that a video was asked for, and the absent placeholder line that none was put up.
    EXPECT_EQ(run.output.find("placeholder shown"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("No fill"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qf::test
