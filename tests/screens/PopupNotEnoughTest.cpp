// The shortage popup: what is short, the shop button of that currency when a shop exists, and
// one answer per showing.
#include "screens/PopupNotEnough.h"

#include <ostream>
#include <string>
#include <vector>

#include "InventoryFixture.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::RewardType;

// Shows the shortage popup on its own and checks its text, its buttons and the answer it raises
// through OnWentShop: true for going to the shop, false for closing. The answers are gathered in
// order in one vector, so a repeated or missing answer shows as a wrong length. A shop exists only
// in tests that call AddShop(), and they do so before Active(), which picks the buttons to show.
class PopupNotEnoughTest : public InventoryFixture {
  protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        Build();
        shortage->OnWentShop.Subscribe([this](bool opened) { answers.push_back(opened); });
    }
    // Reads the button's own flag, so the result does not depend on whether the popup around it is
    // active.
    bool Shown(const std::string& name) const {
        return Find("PopupNotEnough/Container/" + name)->ActiveSelf();
    }
    // Starts the stand-alone panel hidden, so finding it active later proves that the popup opened
    // it.
    platform::GameObject* AddShop() {
        platform::GameObject* shop = platform::ui::NewUiObject("PanelShop", canvas);
        shop->SetActive(false);
        shortage->Shop = &shop->transform();
        return shop;
    }
    std::vector<bool> answers;
};

struct ShortCase {
    const char* name;
    RewardType type;
    const char* text;
    bool goldButton, gemButton;
};

// Parameterised cases print as their names.
void PrintTo(const ShortCase& c, std::ostream* os) {
    *os << c.name;
}

class Shortages : public PopupNotEnoughTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(Shortages, SayWhatIsShortWithOnlyThatCurrencysShopButton) {
    const ShortCase& c = GetParam();
    AddShop();
    shortage->Active(c.type);
    EXPECT_EQ(TextAt("PopupNotEnough/Container/txtDetail"), c.text);
    EXPECT_EQ(Shown("btnShopGold"), c.goldButton);
    EXPECT_EQ(Shown("btnShopGem"), c.gemButton);
    EXPECT_FALSE(Shown("btnOk")) << "the shop button takes its place";
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Currencies, Shortages,
    ::testing::Values(ShortCase{"Gold", RewardType::GOLD, "金币不够！", true, false},
                      ShortCase{"Gems", RewardType::GEM, "宝石不够！", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupNotEnoughTest, WithoutAShopOnlyClosingIsOffered) {
    shortage->Active(RewardType::GOLD);
    EXPECT_FALSE(Shown("btnShopGold"));
    EXPECT_FALSE(Shown("btnShopGem"));
    EXPECT_TRUE(Shown("btnClose"));
    EXPECT_TRUE(Shown("btnOk"));
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("PopupNotEnough/Container/btnOk"));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(PopupNotEnoughTest, ClosingAnswersFalseOnceAndHides) {
    shortage->Active(RewardType::GOLD);
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("PopupNotEnough/Container/btnClose"));
    // A second close after the button's own; the answers must still hold a single false.
    shortage->OnDeActive(0.25f);
    world.StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(shortage->gameObject().ActiveSelf());
}

TEST_F(PopupNotEnoughTest, GoingToTheShopOpensItAnswersTrueOnceAndHidesAtOnce) {
    platform::GameObject* shop = AddShop();
    shortage->Active(RewardType::GEM);
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("PopupNotEnough/Container/btnShopGem"));
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_FALSE(shortage->gameObject().ActiveSelf());
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// No time passes between closing and showing again, so the new showing must be ready to answer
// even straight after the old one was closed.
TEST_F(PopupNotEnoughTest, EachShowingAnswersAgain) {
    shortage->Active(RewardType::GOLD);
    shortage->OnDeActive(0.25f);
    shortage->Active(RewardType::GOLD);
    shortage->OnDeActive(0.25f);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace qf::test
