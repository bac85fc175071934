// The test panel as a tester meets it: the long press, the keypad, the controls of each group,
// the payouts within the balance's bounds, the item unlocks and the time scale it gives back.
#include "screens/admin/AdminTool.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "../PopupsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "profile/AdminKey.h"
#include "profile/definitions/Const.h"
#include "scenes/AdminPanel.h"

namespace qf::test {
namespace {

using platform::Time;
using QuorvaneFighter::Scripts::Helpers::AdminKey;
using QuorvaneFighter::Scripts::Helpers::AdminTool;
using QuorvaneFighter::Scripts::Helpers::ClampedBalance;

// Works the tester's panel by presses and taps, and by direct calls where text would be typed,
// then reads the results from AdminKey, the profile data and the time scale. The way in is a long
// press on btnLogin, the code on the keypad, then the cheat panel; EnterPanel() takes it in one
// go. The level, amounts and opacity live in AdminKey, outside the scene, so some tests call
// Build() again to see what lasts beyond one panel.
class AdminToolTest : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        Boot();
        Build();
    }
    // The time scale is global and the panel holds it at 0 while open. Many tests end with the
    // panel still open, so it is set back here before the next test runs.
    void TearDown() override {
        Time::SetTimeScale(1);
        PopupsFixture::TearDown();
    }

    // May be called again within a test: it builds a new scene, points tool, top and gameplay at
    // the new objects and starts the reload count from 0. Pointers copied from an earlier build
    // must not be used after it.
    void Build() {
        world.BuildScene("Admin", [this] {
            platform::GameObject* groups = platform::ui::NewUiObject("Groups", nullptr);
            top = groups->AddComponent<platform::ui::CanvasGroup>();
            gameplay = platform::ui::NewUiObject("Gameplay", &groups->transform())
                           ->AddComponent<platform::ui::CanvasGroup>();
            QuorvaneFighter::Scenes::BuildAdminPanel({nullptr, top, gameplay});
        });
        for (const auto& root : world.Engine().ActiveScene().RootObjects()) {
            if (root->Name() == QuorvaneFighter::Scenes::kAdminToolName)
                tool = root->GetComponent<AdminTool>();
        }
        // Fails here if no root object bears the tool's name, before the subscription below would
        // use a null pointer.
        ASSERT_NE(tool, nullptr);
        reloads = 0;
        tool->onReloadStage.Subscribe([this] { ++reloads; });
    }

    bool LoginShown() const { return tool->PanelLogin()->gameObject().ActiveSelf(); }
    bool CheatShown() const { return tool->PanelCheat()->gameObject().ActiveSelf(); }

    // Long enough for the hold at any time scale the tests set.
    void LongPress() { ASSERT_TRUE(world.Hold("btnLogin", 4.0)); }
    // A failed ASSERT leaves only this helper, not the test that called it, which is why
    // EnterPanel() checks the outcome again.
    void Type(const std::string& digits) {
        for (char c : digits) ASSERT_TRUE(world.Tap("Keyboard/Number_" + std::string(1, c)));
    }
    // The right code, whatever this build's is.
    void EnterPanel() {
        LongPress();
        Type(AdminKey::PresetPassword());
        ASSERT_TRUE(CheatShown()) << "typed \"" << tool->password() << "\"";
    }
    // Changes only the first digit and keeps the length, so the keypad gets a full code that is
    // surely wrong. A leading 4 becomes 5, and 9 turns to 0 so that the result is still a digit
    // with a key.
    static std::string WrongCode() {
        std::string code = AdminKey::PresetPassword();
        code[0] = code[0] == '9' ? '0' : static_cast<char>(code[0] + 1);
        return code;
    }

    DataManager& data() { return *DataManager::Singleton(); }

    // These three belong to the current scene and are replaced by each Build().
    AdminTool* tool = nullptr;
    platform::ui::CanvasGroup* top = nullptr;
    platform::ui::CanvasGroup* gameplay = nullptr;
    int reloads = 0;
};

struct HoldCase {
    const char* name;
    double seconds;
    bool opens;
};
void PrintTo(const HoldCase& c, std::ostream* out) {
    *out << c.name;
}

class LongPressHold : public AdminToolTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(LongPressHold, OnlyAPressLongerThanTheHoldTimeOpensTheKeypad) {
    ASSERT_TRUE(world.Hold("btnLogin", GetParam().seconds));
    EXPECT_EQ(LoginShown(), GetParam().opens);
}

// The cases place the hold time between 1 and 2 s without fixing its exact value.
INSTANTIATE_TEST_SUITE_P(Holds, LongPressHold,
                         ::testing::Values(HoldCase{"ATap", 0.05, false},
                                           HoldCase{"ShorterThanTheHold", 1.0, false},
                                           HoldCase{"LongerThanTheHold", 2.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdminToolTest, AWrongCodeThenTheRightOneOpensThePanelAndLaterPressesSkipTheKeypad) {
    LongPress();
    ASSERT_TRUE(LoginShown());
    Type(WrongCode());
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(CheatShown());
    // The wrong digits must be gone, or the right code typed next would be added to them.
    EXPECT_EQ(tool->password(), "");

    Type(AdminKey::PresetPassword());
    EXPECT_FALSE(LoginShown());
    EXPECT_TRUE(CheatShown());

    ASSERT_TRUE(world.Tap("PanelCheat/Container/btnClose"));
    // The code was accepted once, so this press goes straight to the cheat panel.
    LongPress();
    EXPECT_FALSE(LoginShown());
    EXPECT_TRUE(CheatShown());
}

TEST_F(AdminToolTest, TheCodeEnteredOnceHoldsForTheRestOfTheRunAfterTheSceneIsBuiltAgain) {
    EnterPanel();
    ASSERT_TRUE(world.Tap("PanelCheat/Container/btnClose"));
    // The new scene has a new AdminTool, so the accepted code must be remembered outside the
    // component for the next press to skip the keypad.
    Build();
    LongPress();
    EXPECT_TRUE(CheatShown());
}

struct LeaveCase {
    const char* name;
    bool throughPanel;  // else the keypad's back button
};
void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class AdminLeave : public AdminToolTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(AdminLeave, LeavingGivesBackTheTimeScaleTheGameHadBefore) {
    // A value other than 1 tells giving back the old scale apart from simply setting normal speed.
    Time::SetTimeScale(0.5f);
    // At half speed a four-second hold is still 2 s of scaled time, which the hold cases show to
    // be enough.
    LongPress();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    if (GetParam().throughPanel) {
        Type(AdminKey::PresetPassword());
        ASSERT_TRUE(world.Tap("PanelCheat/Container/btnClose"));
    } else {
        ASSERT_TRUE(world.Tap("Keyboard/Button_Cancel"));
    }
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, AdminLeave,
                         ::testing::Values(LeaveCase{"BackOnTheKeypad", false},
                                           LeaveCase{"CloseOnThePanel", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button stops at 0 instead of going to -1, yet the reload is still raised although the level
// did not change.
TEST_F(AdminToolTest, LevelZeroMinusOneStaysZeroAndStillReloadsTheStage) {
    EnterPanel();
    ASSERT_TRUE(world.Tap("SelectLevel/btnRemove"));
    EXPECT_EQ(AdminKey::Level, 0);
    EXPECT_EQ(reloads, 1);
}

TEST_F(AdminToolTest, TwelveLevelsUpReadAsStageElevenAndEnemyOne) {
    EnterPanel();
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(world.Tap("SelectLevel/btnAdd"));
    EXPECT_EQ(AdminKey::Level, 12);
    EXPECT_EQ(data().IndexStage(), 11);
    EXPECT_EQ(data().IndexEnemy(), 1);
    // Each tap raises its own reload; the taps are not gathered into one.
    EXPECT_EQ(reloads, 12);
}

struct TypedLevelCase {
    const char* name;
    const char* text;
    int level;
    bool reloads;
};
void PrintTo(const TypedLevelCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedLevel : public AdminToolTest, public ::testing::WithParamInterface<TypedLevelCase> {};

TEST_P(TypedLevel, ATypedLevelIsTakenWhenItReadsAsANumber) {
    // Starts away from 0, so text that cannot be read is seen to set the level to 0 rather than
    // leave it alone.
    AdminKey::Level = 7;
    tool->onEndSelectLevel(GetParam().text);
    EXPECT_EQ(AdminKey::Level, GetParam().level);
    EXPECT_EQ(reloads, GetParam().reloads ? 1 : 0);
}

// Typed text is not held at 0 as the minus button is: -3 is taken as it stands. 99999999999 is
// above the int limit of 2147483647, and 12ab is refused as a whole, not read as 12; both give 0
// and no reload.
INSTANTIATE_TEST_SUITE_P(Texts, TypedLevel,
                         ::testing::Values(TypedLevelCase{"Number", "15", 15, true},
                                           TypedLevelCase{"Negative", "-3", -3, true},
                                           TypedLevelCase{"Empty", "", 0, false},
                                           TypedLevelCase{"PastTheIntRange", "99999999999", 0,
                                                          false},
                                           TypedLevelCase{"TrailingLetters", "12ab", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GroupCase {
    const char* name;
    const char* button;
    int level, gold, gem;
};
void PrintTo(const GroupCase& c, std::ostream* out) {
    *out << c.name;
}

class GroupButtons : public AdminToolTest, public ::testing::WithParamInterface<GroupCase> {};

// Each group's buttons change that group's amount only.
TEST_P(GroupButtons, EachButtonChangesItsOwnGroup) {
    EnterPanel();
    ASSERT_TRUE(world.Tap(GetParam().button));
    EXPECT_EQ(AdminKey::Level, GetParam().level);
    EXPECT_EQ(AdminKey::Gold, GetParam().gold);
    EXPECT_EQ(AdminKey::Gem, GetParam().gem);
}

// From zero, one tap adds 1 to the level but 100 to gold or gems; the zeros in each row show that
// the other two amounts stay put.
INSTANTIATE_TEST_SUITE_P(Buttons, GroupButtons,
                         ::testing::Values(GroupCase{"LevelPlus", "SelectLevel/btnAdd", 1, 0, 0},
                                           GroupCase{"GoldPlus", "GetGold/btnAdd", 0, 100, 0},
                                           GroupCase{"GemPlus", "GetGem/btnAdd", 0, 0, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdminToolTest, TheMinusButtonsKeepTheAmountAtZeroOrAbove) {
    EnterPanel();
    ASSERT_TRUE(world.Tap("GetGold/btnAdd"));
    ASSERT_TRUE(world.Tap("GetGold/btnRemove"));
    // The first minus brought the gold from 100 back to 0; this one would make it -100 and must
    // stop at 0.
    ASSERT_TRUE(world.Tap("GetGold/btnRemove"));
    ASSERT_TRUE(world.Tap("GetGem/btnRemove"));
    EXPECT_EQ(AdminKey::Gold, 0);
    EXPECT_EQ(AdminKey::Gem, 0);
}

struct PayoutCase {
    const char* name;
    int balance;
    const char* typed;
    int after;
};
void PrintTo(const PayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class Payout : public AdminToolTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(Payout, GoldAndGemsStayBetweenZeroAndTheLargestInt) {
    const PayoutCase& c = GetParam();
    data().SetGold(c.balance);
    data().SetGem(c.balance);
    // Ending the edit only keeps the typed amount; the balance changes when onGetGold() and
    // onGetGem() pay it out below.
    tool->onEndSelectGold(c.typed);
    tool->onEndSelectGem(c.typed);
    tool->onGetGold();
    tool->onGetGem();
    EXPECT_EQ(data().Gold(), c.after);
    EXPECT_EQ(data().Gem(), c.after);
}

// The balance is held within its bounds after adding: 50 - 100 stops at 0, and INT_MAX - 10 + 100
// stops at INT_MAX instead of overflowing. Text that is no number counts as 0, so 80 stays 80.
INSTANTIATE_TEST_SUITE_P(Amounts, Payout,
                         ::testing::Values(PayoutCase{"Adds", 200, "500", 700},
                                           PayoutCase{"NegativeTakesAway", 200, "-50", 150},
                                           PayoutCase{"NegativeStopsAtZero", 50, "-100", 0},
                                           PayoutCase{"LargeStopsAtTheLargestInt", INT_MAX - 10,
                                                      "100", INT_MAX},
                                           PayoutCase{"UnreadableGivesNothing", 80, "lots", 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdminToolTest, GetWithNothingTypedStillWritesTheGoldAndRaisesItsEvent) {
    data().SetGold(42);
    int raised = 0, shown = -1;
    // Subscribed after SetGold(42), so the one event counted is the one from onGetGold(), which
    // writes 42 + 0.
    data().EventSetGold.Subscribe([&](int v) {
        ++raised;
        shown = v;
    });
    tool->onGetGold();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(shown, 42);
}

TEST(AdminBalance, StepsNeverWrapPastTheIntRange) {
    EXPECT_EQ(ClampedBalance(INT_MAX, 100), INT_MAX);
    // A start far below zero also ends at 0, and the sum must not wrap round to a large positive
    // number on the way.
    EXPECT_EQ(ClampedBalance(INT_MIN, -100), 0);
    EXPECT_EQ(ClampedBalance(0, -100), 0);
}

TEST_F(AdminToolTest, UnlockAllUnlocksEveryItemButTheFifthSword) {
    EnterPanel();
    ASSERT_TRUE(world.Tap("btnUnlockAllItem"));
    for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
        if (m.value == ItemIdentifier::None) continue;
        const auto* record = data().ItemDictionary.Find(m.value);
        // A missing record counts as locked, so the check covers items the unlock never touched as
        // well as those it left locked.
        const bool unlocked = record && record->IsUnlocked;
        EXPECT_EQ(unlocked, m.value != ItemIdentifier::Sword005) << m.name;
    }
}

TEST_F(AdminToolTest, UnlockOneNewItemUnlocksTheLastMissingOne) {
    // Owns everything that may be picked except Gun007, so there is a single candidate and the
    // outcome is certain.
    for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
        if (m.value != ItemIdentifier::None && m.value != ItemIdentifier::Sword005 &&
            m.value != ItemIdentifier::Gun007)
            data().UnlockItem(m.value);
    }
    tool->UnlockNewItems();
    const auto* record = data().ItemDictionary.Find(ItemIdentifier::Gun007);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsUnlocked);
}

TEST_F(AdminToolTest, UnlockOneNewItemWithEveryItemOwnedChangesNothing) {
    tool->UnlockAllItems();
    const std::size_t before = data().ItemDictionary.Count();
    tool->UnlockNewItems();
    EXPECT_EQ(data().ItemDictionary.Count(), before);
    // The fifth sword is the one item still not owned, and it must get no record even when nothing
    // else is left to pick.
    EXPECT_EQ(data().ItemDictionary.Find(ItemIdentifier::Sword005), nullptr);
}

TEST_F(AdminToolTest, UnlockOneNewItemNeverPicksTheFifthSwordOrAnOwnedItem) {
    data().UnlockItem(ItemIdentifier::Gun001);
    tool->UnlockNewItems();
    EXPECT_EQ(data().ItemDictionary.Count(), 3u);  // the bare hand, Gun001 and the new one
    EXPECT_EQ(data().ItemDictionary.Find(ItemIdentifier::Sword005), nullptr);
}

TEST_F(AdminToolTest, TheOpacityDimsBothGroupsAndHoldsWhenTheSceneIsBuiltAgain) {
    tool->OpacityUIChange(0.4f);
    EXPECT_FLOAT_EQ(top->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(gameplay->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(AdminKey::OpacityUI, 0.4f);
    // From here top and gameplay are the new scene's groups, so the 0.4 read below was applied
    // again from AdminKey::OpacityUI.
    Build();
    // Gives the new panel time to start and apply the kept opacity.
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(top->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(gameplay->alpha(), 0.4f);
}

}  // namespace
}  // namespace qf::test
