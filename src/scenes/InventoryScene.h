#pragma once
// The inventory's part of the scene "Main": the inventory panel, the item detail panel and the
// shortage popup, built inactive under the home canvas in that order (later ones draw on top).
// The home opens the inventory by activating "PopupInventory"; the rest is wired here.
namespace platform {
class Transform;
}  // namespace platform

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kInventoryPanelName = "PopupInventory";
inline constexpr const char* kItemDetailPanelName = "PopupSelectItem";
inline constexpr const char* kShortagePopupName = "PopupNotEnough";

void BuildInventory(platform::Transform& homeCanvas);

}  // namespace QuorvaneFighter::Scenes
