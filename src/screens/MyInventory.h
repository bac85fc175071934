#pragma once
// The inventory grid: one pooled cell per item the player has met (the bare hand excepted),
// unlocked items first, locked ones after them, each group in the order the items arrived.
#include <memory>
#include <utility>
#include <vector>

#include "framework/collections/InternalPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "profile/definitions/ItemEnums.h"
#include "screens/elements/ItemInventory.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelInventory;

class MyInventory {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    // Finds the scroll view under `gridPanel`, pools its template cell "Item_1" and builds the
    // grid.
    MyInventory(PanelInventory* controller, platform::Transform* gridPanel);

    void UpdateView();
    void SortItems();

    // The cells in the order the items entered the inventory.
    const std::vector<std::pair<ItemIdentifier, Models::UI::ItemInventory>>& Items() const {
        return _items;
    }
    const Models::UI::ItemInventory* Find(ItemIdentifier id) const;

  private:
    void Build();
    void Refresh(Models::UI::ItemInventory& cell, ItemIdentifier id) const;

    PanelInventory* _controller;
    platform::ui::ScrollRect* _scrollView = nullptr;
    std::unique_ptr<BaseFeatures::InternalPool<platform::ui::Button>> _itemPool;
    // Kept in arrival order: that order is what the sort walks.
    std::vector<std::pair<ItemIdentifier, Models::UI::ItemInventory>> _items;
};

}  // namespace QuorvaneFighter::Scripts::UI
