// The shortage popup: the text and the one shop button for the missing currency, and exactly one
// answer per showing, whichever way it closes.
#include "screens/PopupNotEnough.h"

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

#include "PopupsFixture.h"
#include "platform/ui/ScrollRect.h"
#include "screens/PanelShop.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::UI::PopupNotEnough;
using ::testing::ElementsAre;

class PopupNotEnoughTest : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        BuildHome();
        popup = Popup<PopupNotEnough>(QuorvaneFighter::Scenes::kPopupNoticeName);
        ASSERT_NE(popup, nullptr);
        popup->OnWentShop.Subscribe([this](bool opened) { answers.push_back(opened); });
    }
    void Show(RewardType type) {
        popup->Active(type);
        world.StepSeconds(0.6f);
    }
    bool Shown(const char* path) const {
        return canvas->Find(path)->gameObject().ActiveInHierarchy();
    }
    std::string Detail() const {
        return canvas->Find("PopupNotice/Container/txtDetail")
            ->gameObject()
            .GetComponent<platform::ui::Text>()
            ->text();
    }

    PopupNotEnough* popup = nullptr;
    std::vector<bool> answers;
};

struct ShortageCase {
    const char* name;
    RewardType type;
    const char* text;
    bool goldButton;
};
void PrintTo(const ShortageCase& c, std::ostream* out) { *out << c.name; }

class PopupNotEnoughShortage : public PopupNotEnoughTest,
                               public ::testing::WithParamInterface<ShortageCase> {};

TEST_P(PopupNotEnoughShortage, ShowsWhatIsMissingWithOnlyItsShopButton) {
    const ShortageCase& c = GetParam();
    // The other currency first, so nothing of the case is left over from the scene.
    Show(c.type == RewardType::GEM ? RewardType::GOLD : RewardType::GEM);
    popup->OnDeActive(0);
    Show(c.type);
    EXPECT_EQ(Detail(), c.text);
    EXPECT_EQ(Shown("PopupNotice/Container/btnShopGold"), c.goldButton);
    EXPECT_EQ(Shown("PopupNotice/Container/btnShopGem"), !c.goldButton);
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, PopupNotEnoughShortage,
    ::testing::Values(ShortageCase{"Gold", RewardType::GOLD, "金币不够！", true},
                      ShortageCase{"Gems", RewardType::GEM, "宝石不够！", false}));

TEST_F(PopupNotEnoughTest, AnotherTypeKeepsTheTextAndButtonsOfTheLastShowing) {
    Show(RewardType::GEM);
    popup->OnDeActive(0);
    Show(RewardType::COMMON_CARD);
    EXPECT_EQ(Detail(), "宝石不够！");
    EXPECT_TRUE(Shown("PopupNotice/Container/btnShopGem"));
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
}

TEST_F(PopupNotEnoughTest, GoingToTheShopOpensItAtTheEndOfItsListAndAnswersTrueOnce) {
    Show(RewardType::GOLD);
    auto* scroll = canvas->Find("PanelShop/Scroll View")
                       ->gameObject()
                       .GetComponent<platform::ui::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(1);

    ASSERT_TRUE(world.Tap("btnShopGold"));

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(canvas->Find("PanelShop")->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FALSE(popup->gameObject().ActiveSelf()) << "hidden at once, without a close";
    popup->OnDeActive(0);
    popup->GotoShop();
    EXPECT_THAT(answers, ElementsAre(true)) << "the showing was answered already";
}

TEST_F(PopupNotEnoughTest, ClosingAnswersFalseOnce) {
    Show(RewardType::GEM);
    ASSERT_TRUE(world.Tap("PopupNotice/Container/btnClose"));
    popup->OnDeActive(0);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_FALSE(canvas->Find("PanelShop")->gameObject().ActiveSelf());
}

TEST_F(PopupNotEnoughTest, EachShowingIsAnsweredOnItsOwn) {
    Show(RewardType::GOLD);
    popup->OnDeActive(0);
    Show(RewardType::GEM);
    popup->GotoShop();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
}  // namespace qf::test
