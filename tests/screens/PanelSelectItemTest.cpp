// The detail panel: the rows and equip buttons each item class shows, the sword rules of the
// hands, the upgrade and evolve step with its texts, and the shortage answer.
#include "screens/PanelSelectItem.h"

#include <ostream>
#include <string>

#include "InventoryFixture.h"
#include "platform/ui/Slider.h"

namespace qf::test {
namespace {

using Item = InventoryFixture::ItemIdentifier;
using Rank = InventoryFixture::ItemRank;
using Clip = InventoryFixture::UiClip;

// The trailing slash lets the helpers append a child's name directly. Paths given to world.Tap and
// TextAt do not go through this prefix.
constexpr const char* kInfo = "PopupSelectItem/PanelInfoItem/";

// The helpers read the panel through the paths of its scene objects and not through its members,
// so the tests see what a player would see. They keep no state of their own and can be called
// again after a tap to read the refreshed panel.
class PanelSelectItemTest : public InventoryFixture {
  protected:
    // A missing object fails the test and does not merely count as hidden. Without that,
    // EXPECT_FALSE(Shown(...)) would pass on a misspelled or removed child.
    bool Shown(const std::string& name) const {
        platform::GameObject* o = Find(std::string(kInfo) + name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->ActiveSelf();
    }
    // Gives null both for a missing object and for an object without a Button. It reports nothing
    // itself; Enabled turns the null into a test failure.
    platform::ui::Button* ButtonAt(const std::string& name) const {
        platform::GameObject* o = Find(std::string(kInfo) + name);
        return o ? o->GetComponent<platform::ui::Button>() : nullptr;
    }
    // As in Shown, a missing button is recorded as a failure, so an expectation that the button is
    // disabled cannot pass by accident.
    bool Enabled(const std::string& name) const {
        platform::ui::Button* b = ButtonAt(name);
        EXPECT_NE(b, nullptr) << name;
        return b && b->Interactable();
    }
    std::string Info(const std::string& path) const { return TextAt(std::string(kInfo) + path); }
    std::string UpgradeCaption() const { return Info("UpgradeRequire/btnUpgrade/Text"); }
    // This text counts the level inside its rank and not the stored level: a rare sword stored at
    // level 4 reads "1/2".
    std::string LevelOfRank() const { return Info("PanelTitle/Slider/txtLevelOfRank"); }
};

// ---- the hand buttons ------------------------------------------------------------------------

struct HandCase {
    // Also becomes the suffix of the test's name through the lambda at the end of the suite, so it
    // must be unique in the table and hold only letters, digits and underscores.
    const char* name;
    // left and right are what the hands hold before the panel opens; shown is the item whose
    // detail is opened, which need not be in a hand.
    Item left, right, shown;
    // Shown, and for the equip buttons whether they can be pressed.
    bool equipLeft, equipLeftEnabled, equipRight, equipRightEnabled, removeLeft, removeRight;
};

// Parameterised cases print as their names.
void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.name;
}

class HandButtons : public PanelSelectItemTest, public ::testing::WithParamInterface<HandCase> {};

// Sets both hands first and opens the detail afterwards, so the buttons are judged on the opening
// state alone, without a tap.
TEST_P(HandButtons, FollowWhatEachHandHolds) {
    const HandCase& c = GetParam();
    // All four weapons are owned in each case, so the cases differ only in what the hands hold and
    // which item is shown.
    for (Item id : {Item::Sword001, Item::Sword002, Item::Gun001, Item::Gun002}) Own(id);
    Data().SetWeaponLeft(c.left);
    Data().SetWeaponRight(c.right);
    OpenDetail(c.shown);
    EXPECT_EQ(Shown("Actions/btnEquipLeft"), c.equipLeft);
    // The enabled flag is compared only for a visible button. For a hidden one the table holds
    // false as a filler, and that value is not checked.
    if (c.equipLeft) {
        EXPECT_EQ(Enabled("Actions/btnEquipLeft"), c.equipLeftEnabled);
    }
    EXPECT_EQ(Shown("Actions/btnEquipRight"), c.equipRight);
    if (c.equipRight) {
        EXPECT_EQ(Enabled("Actions/btnEquipRight"), c.equipRightEnabled);
    }
    EXPECT_EQ(Shown("Actions/btnRemoveLeft"), c.removeLeft);
    EXPECT_EQ(Shown("Actions/btnRemoveRight"), c.removeRight);
    // The centre buttons belong to worn items, so they stay hidden whatever the hands hold.
    EXPECT_FALSE(Shown("Actions/btnEquipCenter"));
    EXPECT_FALSE(Shown("Actions/btnRemoveCenter"));
}

// A hand that already holds the shown item offers remove in place of equip. Two different swords
// may not be held together: with Sword001 on the left, Sword002 can replace it there (left
// enabled), while the right button is visible but disabled. The same sword may change hands, since
// that still leaves one sword, and guns are not restricted by a sword in the other hand.
INSTANTIATE_TEST_SUITE_P(
    Swords, HandButtons,
    ::testing::Values(HandCase{"SwordHeldRightMovesLeftOrComesOff", Item::Gun001, Item::Sword001,
                               Item::Sword001, true, true, false, false, false, true},
                      HandCase{"SwordHeldLeftMovesRightOrComesOff", Item::Sword001, Item::None,
                               Item::Sword001, false, false, true, true, true, false},
                      HandCase{"SecondSwordCannotJoinALeftSword", Item::Sword001, Item::None,
                               Item::Sword002, true, true, true, false, false, false},
                      HandCase{"SecondSwordCannotJoinARightSword", Item::Gun001, Item::Sword001,
                               Item::Sword002, true, false, true, true, false, false},
                      HandCase{"SwordBesideGunsGoesEitherWay", Item::Gun001, Item::Gun002,
                               Item::Sword001, true, true, true, true, false, false},
                      HandCase{"GunHeldLeftComesOffLeftOrGoesRight", Item::Gun001, Item::Sword001,
                               Item::Gun001, false, false, true, true, true, false},
                      HandCase{"GunInNeitherHandGoesEitherWayBesideASword", Item::Sword001,
                               Item::None, Item::Gun002, true, true, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the move of one sword between hands: the right hand has to be emptied in the same step,
// or a single owned sword would be held twice.
TEST_F(PanelSelectItemTest, EquippingLeftTheSwordHeldRightEmptiesTheRightHand) {
    Own(Item::Sword001);
    Data().SetWeaponRight(Item::Sword001);
    OpenDetail(Item::Sword001);
    ASSERT_TRUE(world.Tap("Actions/btnEquipLeft"));
    EXPECT_EQ(Data().WeaponLeft(), Item::Sword001);
    EXPECT_EQ(Data().WeaponRight(), Item::None);
    // The whole list is compared, so the move must reach the host as one equip call, with no
    // second call for the hand that was emptied.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"EquipWeaponLeft Sword001"}));
    EXPECT_EQ(sounds.back(), Clip::change_weapon);
    // The panel stays open and has to refresh its buttons after the tap: the left hand now offers
    // remove, and the right hand offers equip again.
    EXPECT_TRUE(Shown("Actions/btnRemoveLeft"));
    EXPECT_TRUE(Shown("Actions/btnEquipRight"));
}

// The left button is the enabled one when another sword is held left. The old sword is dropped
// from the hand and must not slip over to the right.
TEST_F(PanelSelectItemTest, ASecondSwordEquippedLeftReplacesTheHeldSword) {
    Own(Item::Sword001);
    Own(Item::Sword002);
    Data().SetWeaponLeft(Item::Sword001);
    OpenDetail(Item::Sword002);
    ASSERT_TRUE(world.Tap("Actions/btnEquipLeft"));
    EXPECT_EQ(Data().WeaponLeft(), Item::Sword002);
    EXPECT_EQ(Data().WeaponRight(), Item::None);
}

TEST_F(PanelSelectItemTest, RemovingAHandWeaponLeavesTheFistAndTellsTheHome) {
    Own(Item::Gun001);
    Data().SetWeaponRight(Item::Gun001);
    OpenDetail(Item::Gun001);
    // Clears whatever was played while opening, so the check for silence below covers the removal
    // alone.
    sounds.clear();
    ASSERT_TRUE(world.Tap("Actions/btnRemoveRight"));
    EXPECT_EQ(Data().WeaponRight(), Item::None);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"DeactiveRightHand"}));
    EXPECT_TRUE(sounds.empty()) << "removing plays nothing";
    // The item is still owned after it leaves the hand, so the open panel goes back to offering it
    // for that hand.
    EXPECT_TRUE(Shown("Actions/btnEquipRight"));
}

// ---- worn items ------------------------------------------------------------------------------

struct WornCase {
    const char* name;
    Item item;
    // The one stat row that differs between worn classes; health is expected for each of them,
    // damage and rounds for none.
    bool cooldownRow;
    // The exact calls the host must receive, in order. An empty list means that no call is
    // allowed, not that the calls go unchecked.
    std::vector<std::string> equipCalls, removeCalls;
};

// Parameterised cases print as their names.
void PrintTo(const WornCase& c, std::ostream* os) {
    *os << c.name;
}

class WornItems : public PanelSelectItemTest, public ::testing::WithParamInterface<WornCase> {};

// Runs one full cycle on the same open panel: the item starts off, goes on with the centre button
// and comes off again, with the buttons and host calls checked after both taps.
TEST_P(WornItems, ShowHealthAndTheCentreButtonsAndPutTheItemOnAndOff) {
    const WornCase& c = GetParam();
    Own(c.item);
    OpenDetail(c.item);
    EXPECT_TRUE(Shown("Stats/PanelHealth"));
    EXPECT_EQ(Shown("Stats/PanelCooldown"), c.cooldownRow);
    EXPECT_FALSE(Shown("Stats/PanelDamage"));
    EXPECT_FALSE(Shown("Stats/PanelRounds"));
    // The hand buttons must be hidden outright here, not just disabled as for a second sword.
    for (const char* hand : {"btnEquipLeft", "btnEquipRight", "btnRemoveLeft", "btnRemoveRight"})
        EXPECT_FALSE(Shown(std::string("Actions/") + hand)) << hand;
    EXPECT_TRUE(Shown("Actions/btnEquipCenter"));
    EXPECT_FALSE(Shown("Actions/btnRemoveCenter"));

    ASSERT_TRUE(world.Tap("Actions/btnEquipCenter"));
    EXPECT_TRUE(Shown("Actions/btnRemoveCenter"));
    EXPECT_FALSE(Shown("Actions/btnEquipCenter"));
    EXPECT_EQ(host.calls, c.equipCalls);
    // Emptied between the two taps so that removeCalls lists only what the removal causes.
    host.calls.clear();
    ASSERT_TRUE(world.Tap("Actions/btnRemoveCenter"));
    EXPECT_EQ(host.calls, c.removeCalls);
    EXPECT_TRUE(Shown("Actions/btnEquipCenter"));
    // All three slots are checked in each case, so an item left behind in a slot of another class
    // would show as well.
    EXPECT_EQ(Data().Armor(), Item::None);
    EXPECT_EQ(Data().Shoe(), Item::None);
    EXPECT_EQ(Data().Shield(), Item::None);
}

// Armour and shoes switch a part of the host's figure on and off. The shield changes the stored
// slot without any host call, hence its two empty lists.
INSTANTIATE_TEST_SUITE_P(
    Classes, WornItems,
    ::testing::Values(
        WornCase{
            "Armour", Item::Armor_Body_001, false, {"SetArmorActive on"}, {"SetArmorActive off"}},
        WornCase{"Shoes", Item::Armor_Shoe_001, false, {"SetShoeActive on"}, {"SetShoeActive off"}},
        WornCase{"ShieldWithItsCooldown", Item::Shield001, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelSelectItemTest, ASwordAfterAShieldShowsDamageRoundsAndCooldownButNoHealth) {
    Own(Item::Shield001);
    Own(Item::Sword001);
    OpenDetail(Item::Armor_Body_001);
    // Refills the open panel without closing it. The rows left by the armour have to change both
    // ways: health must go off, while damage, rounds and cooldown must come on.
    detail->SetProperties(Item::Sword001);
    EXPECT_TRUE(Shown("Stats/PanelDamage"));
    EXPECT_TRUE(Shown("Stats/PanelRounds"));
    EXPECT_TRUE(Shown("Stats/PanelCooldown"));
    EXPECT_FALSE(Shown("Stats/PanelHealth"));
}

// ---- the values and the upgrade step -----------------------------------------------------------

TEST_F(PanelSelectItemTest, ShowsTheRecordsValuesWithTheFragmentsOwnedInRedWhenShort) {
    // One fragment at level 2. The step to the next level asks for 150 gold and 3 fragments, so
    // this record is two fragments short.
    Own(Item::Sword001, 1, 2);
    OpenDetail(Item::Sword001);
    EXPECT_EQ(Info("PanelTitle/txtWeaponName"), "ITEM Sword001");
    EXPECT_EQ(Info("PanelTitle/txtRank"), "普通");
    EXPECT_EQ(Info("PanelTitle/Slider/IconLevel/Text"), "2");
    EXPECT_EQ(LevelOfRank(), "2/3");
    EXPECT_EQ(Info("Stats/PanelDamage/txtDamage"), "12");
    EXPECT_EQ(Info("Stats/PanelCooldown/txtCooldown"), "0.9s");
    EXPECT_EQ(Info("Stats/PanelRounds/txtRounds"), "1");
    EXPECT_EQ(Info("UpgradeRequire/txtRequireGoldBox/txtRequireGold"), "150");
    // Only the owned count is wrapped in the colour tag; the required count after the slash stays
    // plain.
    EXPECT_EQ(Info("UpgradeRequire/txtRequireTicketBox/txtRequireTicket"),
              "<color=red>1</color>/3");
    // Missing fragments disable the button beforehand, whereas missing gold leaves it pressable
    // and is answered after the tap by the shortage popup.
    EXPECT_FALSE(Enabled("UpgradeRequire/btnUpgrade")) << "fragments short";
}

TEST_F(PanelSelectItemTest, AnUpgradePaysGoldAndFragmentsAndShowsTheNewLevelAtOnce) {
    Own(Item::Sword001, 5);
    // Seven more than the price, so the remaining balance of exactly 7 proves how much was taken
    // and that it was taken once.
    Data().SetGold(kFirstGold + 7);
    OpenDetail(Item::Sword001);
    ASSERT_EQ(UpgradeCaption(), "升级");
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    EXPECT_EQ(Data().Gold(), 7);
    const ItemModel stored = Data().Item(Item::Sword001);
    EXPECT_EQ(stored.Level, 2);
    EXPECT_EQ(stored.Ticket, 5 - kFirstTicket);
    // The panel's own record must match the stored one after the payment, not only the texts drawn
    // from it.
    EXPECT_EQ(detail->Weapon(), stored);
    EXPECT_EQ(LevelOfRank(), "2/3");
    EXPECT_EQ(sounds.back(), Clip::item_upgrade);
}

TEST_F(PanelSelectItemTest, TheLastLevelOfARankEvolvesRankAndLevelTogether) {
    // Twenty fragments at level 3, the last level of the common rank, which is why the text reads
    // "3/3" and the button offers to evolve.
    Own(Item::Sword001, 20, 3);
    Data().SetGold(10000);
    OpenDetail(Item::Sword001);
    EXPECT_EQ(LevelOfRank(), "3/3");
    ASSERT_EQ(UpgradeCaption(), "EVOLVE");
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    const ItemModel stored = Data().Item(Item::Sword001);
    EXPECT_EQ(stored.Rank, Rank::RARE);
    // The level runs on across ranks and does not restart: 3 becomes 4, which the panel shows as
    // level 1 of 2 in the rare rank.
    EXPECT_EQ(stored.Level, 4);
    EXPECT_EQ(sounds.back(), Clip::level_up);
    EXPECT_EQ(Info("PanelTitle/txtRank"), "RARE");
    EXPECT_EQ(LevelOfRank(), "1/2");
    EXPECT_EQ(Info("Stats/PanelDamage/txtDamage"), "20") << "the new rank's base value";
    EXPECT_EQ(UpgradeCaption(), "升级");
}

TEST_F(PanelSelectItemTest, AtTheTopLevelTheTextReadsMaxLevelAndTheButtonIsDisabled) {
    Own(Item::Sword001, 99, 4);
    Data().SetGold(10000);
    // The record is rewritten before the panel opens, giving rare at level 4, the same pair that
    // evolving from common level 3 produces.
    ItemModel rare = Data().Item(Item::Sword001);
    rare.Rank = Rank::RARE;
    Data().SaveItemData(rare);
    OpenDetail(Item::Sword001);
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    ASSERT_EQ(Data().Item(Item::Sword001).Level, 5);
    EXPECT_EQ(LevelOfRank(), "MAX LEVEL");
    // The end of a rank brings up the evolve caption even where no further rank follows, so the
    // caption alone does not mean that a step is possible; the disabled button does that.
    EXPECT_EQ(UpgradeCaption(), "EVOLVE");
    EXPECT_FALSE(Enabled("UpgradeRequire/btnUpgrade"));
    auto* slider =
        Find(std::string(kInfo) + "PanelTitle/Slider")->GetComponent<platform::ui::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), slider->maxValue());
}

TEST_F(PanelSelectItemTest, OneGoldShortOpensTheShortageAnswerAndChangesNothing) {
    Own(Item::Sword001, 5);
    // One below the price, the closest balance that must still be refused.
    Data().SetGold(kFirstGold - 1);
    OpenDetail(Item::Sword001);
    const ItemModel before = Data().Item(Item::Sword001);
    // The raw stored text is kept too, so a change to any other part of the saved inventory would
    // also be noticed.
    const std::string storedBefore = store().GetString("pref_save_inventory", "");
    sounds.clear();
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    EXPECT_TRUE(shortage->gameObject().ActiveSelf());
    EXPECT_EQ(TextAt("PopupNotEnough/Container/txtDetail"), "金币不够！");
    EXPECT_EQ(Data().Gold(), kFirstGold - 1);
    EXPECT_EQ(Data().Item(Item::Sword001), before);
    // The panel's record is compared as well: raising the level there before checking the gold
    // would leave the panel ahead of the store.
    EXPECT_EQ(detail->Weapon(), before);
    EXPECT_EQ(store().GetString("pref_save_inventory", ""), storedBefore);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(PanelSelectItemTest, ClosingTheShortagePopupLeavesTheDetailOpenAndAnswersOnce) {
    Own(Item::Sword001, 5);
    // No gold is set here, so the test relies on the fixture's starting balance being below the
    // price of the first upgrade.
    OpenDetail(Item::Sword001);
    int answers = 0;
    // This subscription stays until the test ends. The final count of 1 is therefore this handler,
    // and a count of 2 would mean that the panel's own was left behind.
    shortage->OnWentShop.Subscribe([&](bool) { ++answers; });
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    // Gives the popup time to finish appearing before its button is tapped; the step after the tap
    // does the same for its closing.
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("PopupNotEnough/Container/btnClose"));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(shortage->gameObject().ActiveSelf());
    EXPECT_TRUE(detail->gameObject().ActiveSelf());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(shortage->OnWentShop.Count(), 1u) << "the detail panel's handler left";
    // Staying in the detail must not tell the host to close the view camera, unlike the way to the
    // shop.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PanelSelectItemTest, GoingToTheShopFromTheShortageClosesTheDetailAndTheCamera) {
    Own(Item::Sword001, 5);
    // The scene has to exist before the shop can be hung under canvas and handed to the shortage
    // popup, so it is built ahead of OpenDetail.
    Build();
    platform::GameObject* shop = platform::ui::NewUiObject("PanelShop", canvas);
    // Starts hidden, so finding it active at the end proves that the shortage popup opened it.
    shop->SetActive(false);
    shortage->Shop = &shop->transform();
    OpenDetail(Item::Sword001);
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("PopupNotEnough/Container/btnShopGold"));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_FALSE(detail->gameObject().ActiveSelf());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"CloseViewCamera"}));
}

}  // namespace
}  // namespace qf::test
