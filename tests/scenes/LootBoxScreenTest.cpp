// The loot box screen through the real program: a box bought for gold and boxes given for a
// rewarded video, read back from the stored profile.
#include "scenes/LootBoxScreen.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScriptedProgram.h"
#include "profile/AdminKey.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Helpers::AdminKey;

// The test panel stocks 500 gold, then the home opens the loot box screen.
std::string StockAndOpen() {
    return "wait-until btnLogin\n"
           "wait 1.5\n"
           "hold btnLogin 2\n" +
           KeypadTaps(AdminKey::PresetPassword()) + Taps("GetGold/btnAdd", 5) +
           "tap GetGold/btnGet\n"
           "tap PanelCheat/Container/btnClose\n"
           "tap PanelHome/btnLootBox\n"
           "wait 1.5\n"
           "expect-active LootBoxHolder/LootBox_3\n"
           "expect-text TxtTitle 普通宝箱\n";
}

int StoredGold(const std::string& dump) {
    std::smatch m;
    const std::regex gold(R"(\{"key":"pref_gold","type":"int","value":(-?\d+)\})");
    return std::regex_search(dump, m, gold) ? std::stoi(m[1]) : -1;
}

using LootBoxProgram = ScriptedProgram;

// Each purchase opens the reveal; skipped to its summary, a tap closes it.
constexpr const char* kRevealAndClose =
    "wait 1\n"
    "expect-active CanvasRewarded\n"
    "tap btnOpenImmediately\n"
    "wait 2\n"
    "tap btnTapArea\n"
    "wait 1\n"
    "expect-inactive CanvasRewarded\n";

TEST_F(LootBoxProgram, ABoxForGoldAndThreeForAVideo) {
    const ProgramRun run = PlayScript(StockAndOpen() + "tap btnBuyX1\n" + kRevealAndClose +
                                          "tap btnGetX3\n"
                                          "wait 1\n"
                                          "expect-active \"Rewarded Video\"\n"
                                          "wait 6\n"
                                          "tap \"Rewarded Video/ImgPanel/BtnClose\"\n" +
                                          kRevealAndClose + "quit\n",
                                      "--ads fill");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = DumpProfile();
    // 500 - 100 for the box, then its own 4 to 10 gold and the video's three boxes' 12 to 30.
    const int gold = StoredGold(dump);
    EXPECT_GE(gold, 500 - 100 + 4 + 12) << dump;
    EXPECT_LE(gold, 500 - 100 + 10 + 30) << dump;
    EXPECT_NE(dump.find(R"(\"Ticket\":)"), std::string::npos);
    EXPECT_NE(dump.find(R"(\"IsUnlocked\":false)"), std::string::npos)
        << "fragments of items not yet unlocked: " << dump;
}

TEST_F(LootBoxProgram, WithoutEnoughGoldTheShortagePopupOpens) {
    const ProgramRun run = PlayScript(
        "wait-until btnLootBox\n"
        "wait 1.5\n"
        "tap PanelHome/btnLootBox\n"
        "wait 1.5\n"
        "tap btnBuyX1\n"
        "wait 1\n"
        "expect-active PopupNotEnough\n"
        "tap btnShopGold\n"
        "wait 1.5\n"
        "expect-active PanelShop\n"
        "expect-inactive PanelLootBoxScreen\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace qf::test
