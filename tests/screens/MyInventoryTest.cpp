// The grid: one cell per item met, unlocked items first in arrival order, locked ones after
// them with their fragment progress, and the badges that say an upgrade can be paid now.
#include "screens/MyInventory.h"

#include <string>
#include <vector>

#include "InventoryFixture.h"

namespace qf::test {
namespace {

using Item = InventoryFixture::ItemIdentifier;

class MyInventoryTest : public InventoryFixture {
  protected:
    // Items as the grid shows them: active cells of the content in sibling order.
    std::vector<Item> ShownOrder() const {
        // The cell records are looked up by item and say nothing about position, so the order
        // comes from the content's children. A child is matched to its item by the address of the
        // cell's root button.
        std::vector<Item> order;
        const auto& cells = inventory->Inventory()->Items();
        platform::Transform* content =
            canvas->Find("PopupInventory/PanelInventory/Scroll View/Content");
        for (int i = 0; i < content->ChildCount(); ++i) {
            platform::Transform* child = content->GetChild(i);
            // Inactive children are skipped, which keeps pooled cells that are not in use out of
            // the result.
            if (!child->gameObject().ActiveSelf()) continue;
            for (const auto& [id, cell] : cells)
                if (&cell.BtnRoot->transform() == child) order.push_back(id);
        }
        return order;
    }
    // The item must have a cell, as the pointer is dereferenced. Fetch the cell again after
    // RefreshViews, since a refresh can rebuild the grid.
    const QuorvaneFighter::Scripts::Models::UI::ItemInventory& Cell(Item id) const {
        const auto* cell = inventory->Inventory()->Find(id);
        EXPECT_NE(cell, nullptr) << platform::EnumToString(id);
        return *cell;
    }
};

TEST_F(MyInventoryTest, LockedItemsSortAfterEveryUnlockedOneEachGroupInArrivalOrder) {
    Own(Item::Sword001);
    // Three fragments of the ten needed leave Gun001 locked although it arrived second. It
    // therefore has to move behind Gun002 and Armor_Shoe_001, which arrived after it.
    Data().AddFragment(Item::Gun001, 3);
    Own(Item::Gun002);
    Data().AddFragment(Item::Armor_Body_001, 1);
    Own(Item::Armor_Shoe_001);
    OpenInventory();
    EXPECT_EQ(ShownOrder(), (std::vector<Item>{Item::Sword001, Item::Gun002, Item::Armor_Shoe_001,
                                               Item::Gun001, Item::Armor_Body_001}));
}

TEST_F(MyInventoryTest, ALockedCellShowsItsFragmentProgressAndCannotBeTapped) {
    Data().AddFragment(Item::Gun001, 3);
    OpenInventory();
    const auto& cell = Cell(Item::Gun001);
    EXPECT_FALSE(cell.RootActive->ActiveSelf());
    EXPECT_TRUE(cell.RootLock->ActiveSelf());
    EXPECT_EQ(cell.LockArea.TxtTicket->text(), "3/10");
    // The slider runs in fragments, not as a fraction: its maximum is the unlock cost of 10 and
    // its value the 3 collected.
    EXPECT_FLOAT_EQ(cell.LockArea.SldTicket->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(cell.LockArea.SldTicket->value(), 3.0f);
    EXPECT_FALSE(cell.IsUnlocked());

    int opened = 0;
    inventory->EventSetItem.Subscribe([&](Item) { ++opened; });
    // Presses the button directly, so the zero count shows that the cell itself refuses, not that
    // a touch missed it.
    cell.BtnRoot->Press();
    EXPECT_EQ(opened, 0);
}

TEST_F(MyInventoryTest, AnItemUnlockedLaterJoinsTheUnlockedGroupInArrivalOrder) {
    Own(Item::Sword001);
    Data().AddFragment(Item::Gun001, 3);
    Own(Item::Gun002);
    OpenInventory();
    ASSERT_EQ(ShownOrder(), (std::vector<Item>{Item::Sword001, Item::Gun002, Item::Gun001}));

    // 3 + 7 reaches the ten fragments needed, which unlocks the gun.
    Data().AddFragment(Item::Gun001, 7);
    inventory->RefreshViews();
    // Arrival counts from the first fragment, not from the unlock, so Gun001 lands ahead of
    // Gun002, which was met later.
    EXPECT_EQ(ShownOrder(), (std::vector<Item>{Item::Sword001, Item::Gun001, Item::Gun002}));
    EXPECT_TRUE(Cell(Item::Gun001).IsUnlocked());
}

TEST_F(MyInventoryTest, ANewItemRebuildsTheGridFromPooledCellsAndKeepsTheBareHandOut) {
    Own(Item::Sword001);
    Own(Item::Gun001);
    OpenInventory();
    ASSERT_EQ(inventory->Inventory()->Items().size(), 2u);
    // The button's address is kept to compare after the rebuild: the same address means the cell
    // was reused, not created anew.
    const auto* firstCell = Cell(Item::Sword001).BtnRoot;

    // Four fragments of a new item add a third, locked cell, so the grid cannot just update the
    // two it has.
    Data().AddFragment(Item::Shield001, 4);
    inventory->RefreshViews();
    EXPECT_EQ(ShownOrder(), (std::vector<Item>{Item::Sword001, Item::Gun001, Item::Shield001}));
    EXPECT_EQ(Cell(Item::Sword001).BtnRoot, firstCell) << "cells come back from the pool";
    EXPECT_EQ(inventory->Inventory()->Find(Item::None), nullptr);
}

TEST_F(MyInventoryTest, TheUpgradeBadgeLightsWhileTheUpgradeCanBePaidAndClearsAtTheNextRefresh) {
    // Fragments and gold match the first upgrade's price exactly, 2 and 100, so the badge has to
    // light at the limit and not just above it.
    Own(Item::Sword001, kFirstTicket);
    Data().SetGold(kFirstGold);
    OpenInventory();
    EXPECT_TRUE(Cell(Item::Sword001).ActiveArea.icNotify->ActiveSelf());

    // One gold short, 99 of 100. The badge is worked out at a refresh, so it stays lit until
    // RefreshViews runs.
    Data().SetGold(kFirstGold - 1);
    EXPECT_TRUE(Cell(Item::Sword001).ActiveArea.icNotify->ActiveSelf()) << "until the refresh";
    inventory->RefreshViews();
    EXPECT_FALSE(Cell(Item::Sword001).ActiveArea.icNotify->ActiveSelf());
}

TEST_F(MyInventoryTest, TheBadgeStaysDarkWithoutFragmentsOrAtTheTopLevel) {
    // Ample gold for both items, so a dark badge has to come from the fragments or the level.
    Data().SetGold(100000);
    Own(Item::Sword001, kFirstTicket - 1);
    // Level 5 is the last one, 3 common levels plus 2 rare ones; with 50 fragments to spare, the
    // level alone keeps the badge dark.
    Own(Item::Gun001, 50, 5);
    OpenInventory();
    EXPECT_FALSE(Cell(Item::Sword001).ActiveArea.icNotify->ActiveSelf()) << "one fragment short";
    EXPECT_FALSE(Cell(Item::Gun001).ActiveArea.icNotify->ActiveSelf()) << "at the top level";
}

TEST_F(MyInventoryTest, ATapOnAnUnlockedCellOpensTheDetailOfItsItem) {
    Own(Item::Sword001);
    Own(Item::Gun001);
    OpenInventory();
    // Cell names count from zero, so Item_1 is the second cell, that of Gun001. This tap goes
    // through the world's input, unlike the direct Press used for the locked cell.
    ASSERT_TRUE(world.Tap("Scroll View/Content/Item_1(Clone)"));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(detail->gameObject().ActiveSelf());
    EXPECT_EQ(detail->Weapon().Id, Item::Gun001);
}

}  // namespace
}  // namespace qf::test
