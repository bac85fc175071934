// The shortage popup in the home canvas with the real shop: going there opens the shop at the end
// of its list, and a showing answered once stays answered.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PopupsFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/InventoryScene.h"
#include "screens/PopupNotEnough.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scenes::kShortagePopupName;
using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::UI::PopupNotEnough;
using ::testing::ElementsAre;

// Runs the shortage popup against the shop that the home scene builds, where the test sets no shop
// itself. Show() opens a showing and lets 0.6 s pass; OnDeActive(0) ends it, and OnWentShop
// reports how it ended. The tests rest on the idea of one showing: from the first Active() until
// it is closed or left for the shop, it gives one answer, whatever is called in between or
// afterwards.
class ShortageWithShop : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        BuildHome();
        popup = Popup<PopupNotEnough>(kShortagePopupName);
        ASSERT_NE(popup, nullptr);
        // Subscribed once for the whole test, so answers from several showings would pile up in
        // the same vector.
        popup->OnWentShop.Subscribe([this](bool opened) { answers.push_back(opened); });
    }
    void Show(RewardType type) {
        popup->Active(type);
        world.StepSeconds(0.6f);
    }
    // Asks for the state in the hierarchy, so a button counts as shown only while the popup and
    // its container are active too.
    bool Shown(const std::string& button) const {
        return canvas->Find(std::string(kShortagePopupName) + "/Container/" + button)
            ->gameObject()
            .ActiveInHierarchy();
    }
    std::string Detail() const {
        return canvas->Find(std::string(kShortagePopupName) + "/Container/txtDetail")
            ->gameObject()
            .GetComponent<platform::ui::Text>()
            ->text();
    }

    // Belongs to the scene; the test only points at it.
    PopupNotEnough* popup = nullptr;
    std::vector<bool> answers;
};

TEST_F(ShortageWithShop, TheHomeShopIsTheOneOffered) {
    Show(RewardType::GEM);
    EXPECT_TRUE(Shown("btnShopGem"));
    EXPECT_FALSE(Shown("btnShopGold"));
    EXPECT_FALSE(Shown("btnOk"));
}

TEST_F(ShortageWithShop, TheIconShowsTheMissingCurrency) {
    auto* icon = canvas->Find(std::string(kShortagePopupName) + "/Container/Icon")
                     ->gameObject()
                     .GetComponent<platform::ui::Image>();
    Show(RewardType::GEM);
    EXPECT_EQ(icon->sprite(), popup->IconGem);
    // Ends the first showing; without this, the next Show() would be a further call within the
    // same showing.
    popup->OnDeActive(0);
    Show(RewardType::GOLD);
    EXPECT_EQ(icon->sprite(), popup->IconGold);
    // If both currencies had the same sprite, the two checks above would pass without proving that
    // the icon changed.
    EXPECT_NE(popup->IconGold, popup->IconGem);
}

TEST_F(ShortageWithShop, AnotherTypeKeepsTheTextAndButtonsOfTheLastShowing) {
    Show(RewardType::GEM);
    popup->OnDeActive(0);
    // A type that is neither gold nor gems has no text or button of its own here, so the gem ones
    // from the showing before remain, and the popup still opens.
    Show(RewardType::COMMON_CARD);
    EXPECT_EQ(Detail(), "宝石不够！");
    EXPECT_TRUE(Shown("btnShopGem"));
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
}

TEST_F(ShortageWithShop, GoingToTheShopOpensItAtTheEndOfItsListAndAnswersTrueOnce) {
    Show(RewardType::GOLD);
    auto* scroll = canvas->Find("PanelShop/Scroll View")
                       ->gameObject()
                       .GetComponent<platform::ui::ScrollRect>();
    // Puts the list at its top (1) first, so the 0 found later shows that going to the shop moved
    // it to the end.
    scroll->SetVerticalNormalizedPosition(1);

    ASSERT_TRUE(world.Tap("btnShopGold"));

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(canvas->Find("PanelShop")->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FALSE(popup->gameObject().ActiveSelf()) << "hidden at once, without a close";
    // Neither a late close nor a second trip to the shop may add an answer once the showing has
    // given its own.
    popup->OnDeActive(0);
    popup->GotoShop();
    EXPECT_THAT(answers, ElementsAre(true)) << "the showing was answered already";
}

TEST_F(ShortageWithShop, ASecondCallWhileShowingIsTheSameShowing) {
    Show(RewardType::GOLD);
    // Asks for another type without a close in between, so two calls to Active() and two closes
    // still make one answer.
    popup->Active(RewardType::GEM);
    popup->OnDeActive(0);
    popup->OnDeActive(0);
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace qf::test
