// The test panel through the real program: the hidden long press, a wrong code, the right one,
// then gold, a level override and every item, read back from the screen and the stored profile.
#include "scenes/AdminPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "ScriptedProgram.h"
#include "profile/AdminKey.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Helpers::AdminKey;

std::string WrongCode() {
    std::string code = AdminKey::PresetPassword();
    code[3] = code[3] == '9' ? '0' : static_cast<char>(code[3] + 1);
    return code;
}

// Lines that open the panel with the right code after a wrong one.
std::string EnterWithAWrongCodeFirst() {
    return "wait-until btnLogin\n"
           "wait 1.5\n"
           "hold btnLogin 2\n"
           "expect-active PanelLogin\n" +
           KeypadTaps(WrongCode()) +
           "expect-active PanelLogin\n"
           "expect-inactive PanelCheat\n" +
           KeypadTaps(AdminKey::PresetPassword()) +
           "expect-inactive PanelLogin\n"
           "expect-active PanelCheat\n";
}

using AdminPanelProgram = ScriptedProgram;

TEST_F(AdminPanelProgram, TheRightCodeAfterAWrongOneGivesGoldALevelAndEveryItem) {
    const ProgramRun run = PlayScript(EnterWithAWrongCodeFirst() + Taps("GetGold/btnAdd", 5) +
                                      "tap GetGold/btnGet\n"
                                      "expect-text btnGold/Text 500\n" +
                                      Taps("SelectLevel/btnAdd", 12) +
                                      "expect-text SelectLevel/InputField 12\n"
                                      "expect-text txtReadBack \"index: stage 11 · enemy 1\"\n"
                                      "expect-text TxtCurrentStage 12\n"
                                      "tap btnUnlockAllItem\n"
                                      "tap PanelCheat/Container/btnClose\n"
                                      "expect-inactive PanelCheat\n"
                                      "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string dump = DumpProfile();
    EXPECT_NE(dump.find(R"({"key":"pref_gold","type":"int","value":500})"), std::string::npos)
        << dump;
    // The bare hand and the 23 items: all but the fifth sword.
    int unlocked = 0;
    const std::string mark = R"(\"IsUnlocked\":true)";
    for (auto at = dump.find(mark); at != std::string::npos; at = dump.find(mark, at + 1))
        ++unlocked;
    EXPECT_EQ(unlocked, 24) << dump;
    EXPECT_EQ(dump.find(R"(\"Sword005\")"), std::string::npos) << dump;
    EXPECT_EQ(dump.find(R"(\"IsUnlocked\":false)"), std::string::npos) << dump;
}

}  // namespace
}  // namespace qf::test
