/*
 * Fills the scroll view with a cell for each item in the profile and keeps unlocked cells ahead of
 * locked ones. The constructor finds the template cell, pools it and builds the grid; without a
 * template there is no pool, and Build and UpdateView return at once. UpdateView refreshes the
 * cells in place, or rebuilds them when the dictionary has grown. Sorting moves only the widgets,
 * so `_items` stays in arrival order.
 */
#include "screens/MyInventory.h"

#include "framework/extensions/TransformExtensions.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "screens/PanelInventory.h"

namespace QuorvaneFighter::Scripts::UI {

using Models::UI::ItemInventory;

MyInventory::MyInventory(PanelInventory* controller, platform::Transform* gridPanel)
    : _controller(controller) {
    if (gridPanel)
        _scrollView = BaseFeatures::TransformExtensions::FindDeepChilds<platform::ui::ScrollRect>(
            gridPanel, "Scroll View");
    platform::ui::RectTransform* content = _scrollView ? _scrollView->content.Get() : nullptr;
    platform::Transform* templateCell = content ? content->Find("Item_1") : nullptr;
    auto* button = templateCell ? templateCell->GetComponent<platform::ui::Button>() : nullptr;
    if (!button) {
        platform::Debug::LogError(
            "MyInventory: no cell template 'Item_1' with a button under the scroll view's content");
        return;
    }
    button->gameObject().SetActive(false);
    _itemPool = std::make_unique<BaseFeatures::InternalPool<platform::ui::Button>>(button);
    Build();
}

// The result points into `_items`, so it must not be kept across a rebuild, which clears and
// refills that vector.
const ItemInventory* MyInventory::Find(ItemIdentifier id) const {
    for (const auto& [key, cell] : _items)
        if (key == id) return &cell;
    return nullptr;
}

// Rewrites what changes with the player's record; the icon, tap action and enhance level are set
// in Build alone. The profile is used without a test here, so callers check it first.
void MyInventory::Refresh(ItemInventory& cell, ItemIdentifier id) const {
    const DataManager* data = DataManager::Singleton();
    const auto& props = data->Weapon(id);
    const auto record = data->Item(id);
    cell.SetProperties(record.IsUnlocked, record.Ticket, record.RequireTicket(props))
        .SetProperties(record.Level)
        .SetFrame(_controller ? _controller->FrameOf(record.Rank) : nullptr)
        .UpdateNotify(record, props);
}

void MyInventory::Build() {
    const DataManager* data = DataManager::Singleton();
    if (!_itemPool || !data) return;
    platform::Transform* content = &_scrollView->content.Get()->transform();
    platform::ObjectRef<PanelInventory> panel(_controller);
    for (const auto& [id, record] : data->ItemDictionary) {
        if (id == ItemIdentifier::None) continue;
        ItemInventory cell(_itemPool->GetPool(content));
        // A reused cell keeps its old place among its siblings; arrival order starts afresh.
        cell.SetSiblingIndex(static_cast<int>(_items.size()));
        const auto& props = data->Weapon(id);
        Refresh(cell, id);
        cell.SetProperties(props.Icon)
            .SetProperties([panel, key = id] {
                if (panel) panel->EventSetItem.Invoke(key);
            })
            .SetEnhance(props.EnhanceLevel);
        _items.emplace_back(id, cell);
    }
    SortItems();
}

void MyInventory::UpdateView() {
    const DataManager* data = DataManager::Singleton();
    if (!_itemPool || !data) return;
    // The + 1 stands for the None entry, which gets no cell. With 12 entries there are 11 cells,
    // and 12 < 12 keeps the grid; a 13th entry makes 12 < 13 true and rebuilds it.
    if (_items.size() + 1 < data->ItemDictionary.Count()) {
        _items.clear();
        _itemPool->DeSpawnAll();
        Build();
        return;
    }
    for (auto& [id, cell] : _items) Refresh(cell, id);
    SortItems();
}

// Every cell first goes back to its arrival place, so an item unlocked since the last sort joins
// the unlocked group in arrival order instead of staying where the locked group had it.
void MyInventory::SortItems() {
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i].second.SetSiblingIndex(static_cast<int>(i));
    int unlocked = 0;
    bool passedLocked = false;
    for (auto& [id, cell] : _items) {
        if (!cell.IsUnlocked()) {
            passedLocked = true;
            continue;
        }
        // Unlocked cells ahead of the first locked one are already in place. For A locked, B
        // unlocked, C locked, D unlocked: B moves to 0, then D to 1, giving B, D, A, C.
        if (passedLocked) cell.SetSiblingIndex(unlocked);
        ++unlocked;
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
