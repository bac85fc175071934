// The inventory panel: its slots show what is equipped, a slot opens what it holds now, and
// every action of the detail panel shows at once in the slots and the grid behind it.
#include "screens/PanelInventory.h"

#include <string>

#include "InventoryFixture.h"
#include "platform/ui/RectTransform.h"

namespace qf::test {
namespace {

using Item = InventoryFixture::ItemIdentifier;
using Clip = InventoryFixture::UiClip;

// Ends in a slash, so a slot's path is appended as it is.
constexpr const char* kSlots = "PopupInventory/PanelEquipment/";

// The profile is filled before OpenInventory() in each test, so what the slots show comes from
// loading it. Actions taken later, in the detail panel, must reach the slots without the inventory
// being reopened.
class PanelInventoryTest : public InventoryFixture {
  protected:
    // "Equipped" is the child that shows the item; it is switched off when the slot is empty,
    // while the slot itself stays.
    platform::GameObject* Equipped(const std::string& slot) const {
        return Find(std::string(kSlots) + slot + "/Equipped");
    }
    platform::ui::Button* SlotButton(const std::string& slot) const {
        return Find(std::string(kSlots) + slot)->GetComponent<platform::ui::Button>();
    }
};

TEST_F(PanelInventoryTest, SlotsShowTheEquippedItemsAndEmptySlotsCannotBeTapped) {
    // The last argument is the level, which comes back below as the "3" on the slot.
    Own(Item::Sword001, 0, 3);
    Own(Item::Armor_Body_001);
    Data().SetWeaponLeft(Item::Sword001);
    Data().SetArmor(Item::Armor_Body_001);
    OpenInventory();
    EXPECT_TRUE(Equipped("RowHands/ItemWeaponLeft")->ActiveSelf());
    EXPECT_EQ(TextAt(std::string(kSlots) + "RowHands/ItemWeaponLeft/Equipped/IconLevel/Text"), "3");
    EXPECT_TRUE(Equipped("RowWorn/ItemArmor")->ActiveSelf());
    // An empty slot needs both checks: its picture is hidden, and its button refuses taps.
    for (const char* empty : {"RowHands/ItemWeaponRight", "RowWorn/ItemShoe", "ItemShield"}) {
        EXPECT_FALSE(Equipped(empty)->ActiveSelf()) << empty;
        EXPECT_FALSE(SlotButton(empty)->Interactable()) << empty;
    }
    // Compares the whole list: opening plays one sound and no other.
    EXPECT_EQ(sounds, (std::vector<Clip>{Clip::open_popup}));
}

TEST_F(PanelInventoryTest, ASlotOpensTheDetailOfWhatItHolds) {
    Own(Item::Gun001);
    Data().SetWeaponRight(Item::Gun001);
    OpenInventory();
    ASSERT_TRUE(world.Tap("ItemWeaponRight"));
    // Gives the detail panel time to come in before it is examined.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(detail->gameObject().ActiveSelf());
    EXPECT_EQ(detail->Weapon().Id, Item::Gun001);
}

TEST_F(PanelInventoryTest, UnequippingInTheDetailEmptiesTheSlotAtOnce) {
    Own(Item::Sword001);
    Data().SetWeaponLeft(Item::Sword001);
    OpenInventory();
    ASSERT_TRUE(world.Tap("ItemWeaponLeft"));
    world.StepSeconds(1.0f);
    // No time is stepped after this tap, so the slot must be emptied by the action itself and not
    // by a later reload.
    ASSERT_TRUE(world.Tap("Actions/btnRemoveLeft"));
    EXPECT_FALSE(Equipped("RowHands/ItemWeaponLeft")->ActiveSelf());
    EXPECT_FALSE(SlotButton("RowHands/ItemWeaponLeft")->Interactable())
        << "an empty slot must not open the bare hand";
}

TEST_F(PanelInventoryTest, EquippingAndUpgradingInTheDetailShowInTheSlotsAndTheGridAtOnce) {
    // Five fragments here and the gold below cover the upgrade from level 1 to 2 later in the
    // test.
    Own(Item::Shield001, 5);
    Data().SetGold(1000);
    OpenInventory();
    OpenDetail(Item::Shield001);
    ASSERT_TRUE(world.Tap("Actions/btnEquipCenter"));
    EXPECT_TRUE(Equipped("ItemShield")->ActiveSelf());
    ASSERT_TRUE(world.Tap("UpgradeRequire/btnUpgrade"));
    EXPECT_EQ(TextAt(std::string(kSlots) + "ItemShield/Equipped/IconLevel/Text"), "2");
    // The grid's cell is looked up as well, because the slots and the grid show the level
    // separately and each could go stale alone.
    const auto* cell = inventory->Inventory()->Find(Item::Shield001);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ActiveArea.TxtLevel->text(), "2");
}

TEST_F(PanelInventoryTest, OpeningSlidesTheSlotsAndTheGridInClosingSlidesThemOut) {
    OpenInventory();
    // Every path passed here is a UI object, whose transform is a RectTransform, hence the
    // unchecked cast.
    auto position = [this](const std::string& path) {
        return static_cast<platform::ui::RectTransform&>(Find(path)->transform())
            .AnchoredPosition();
    };
    EXPECT_EQ(position("PopupInventory/PanelInventory"), glm::vec2(0, 540));
    EXPECT_EQ(position(std::string(kSlots) + "RowHands/ItemWeaponRight"), glm::vec2(240, -170));
    EXPECT_EQ(position(std::string(kSlots) + "RowHands/ItemWeaponLeft"), glm::vec2(-240, -170));
    EXPECT_EQ(position(std::string(kSlots) + "RowWorn/ItemArmor"), glm::vec2(240, -150));
    EXPECT_EQ(position(std::string(kSlots) + "RowWorn/ItemShoe"), glm::vec2(-240, -150));
    // The shield slot grows into place where the others slide, so its scale is what settles.
    EXPECT_EQ(Find(std::string(kSlots) + "ItemShield")->transform().LocalScale(), glm::vec3(1));
    EXPECT_TRUE(inventory->TakesTouches());

    // The sound comes with the call, but the object goes inactive only after the slide out. The
    // second stepped below outlasts the 0.5 s asked for.
    inventory->OnDeActive(0.5f);
    EXPECT_EQ(sounds.back(), Clip::close_popup);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(inventory->gameObject().ActiveSelf());
    EXPECT_EQ(position("PopupInventory/PanelInventory"), glm::vec2(0, -540));
    // The right-hand slot leaves across the middle: from x = 240 to -240 at the same height.
    EXPECT_EQ(position(std::string(kSlots) + "RowHands/ItemWeaponRight"), glm::vec2(-240, -170));
}

// Every part the panels look up by name is where the scene puts it: opening each of them, for an
// item of every class, logs no missing part.
TEST_F(PanelInventoryTest, TheSceneGivesThePanelsEveryPartTheyLookFor) {
    for (Item id : {Item::Sword001, Item::Gun001, Item::Armor_Body_001, Item::Armor_Shoe_001,
                    Item::Shield001})
        Own(id);
    // Gun002 gets one fragment but is not owned, so an item still being collected is in the
    // profile too.
    Data().AddFragment(Item::Gun002, 1);
    // Cleared after the setup, so only lines logged by opening the panels are judged.
    world.ClearLogs();
    OpenInventory();
    for (Item id : {Item::Sword001, Item::Gun001, Item::Armor_Body_001, Item::Shield001})
        OpenDetail(id);
    shortage->Active(QuorvaneFighter::Scripts::Definition::Enums::RewardType::GOLD);
    world.StepSeconds(1.0f);
    // Any line at error level fails the test, with its text as the message.
    for (const platform::LogLine& line : world.Logs())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace qf::test
