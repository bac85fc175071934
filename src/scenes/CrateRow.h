#pragma once
// The home's crate row ("PanelCrate": four slots "Slot_1" to "Slot_4") and the crate popup
// ("PopupCrate") over the whole home canvas, each slot's tap bound to the popup.
#include "platform/core/Transform.h"
#include "screens/PopupNotEnough.h"
#include "screens/crates/PanelCrate.h"
#include "screens/crates/PopupCrate.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kCrateRowName = "PanelCrate";
inline constexpr const char* kCratePopupName = "PopupCrate";
inline constexpr int kCrateSlots = 4;

// Built inactive under the home panel; the panel activates it once it starts.
Scripts::UI::PanelCrate* BuildCrateRow(platform::Transform& homePanel,
                                       platform::GameObject& canvasHome);
// Built last on the home canvas so that it covers everything else; `shortage` answers a lack of
// gems.
Scripts::UI::PopupCrate* BuildCratePopup(platform::Transform& homeCanvas,
                                         Scripts::UI::PanelCrate& row,
                                         Scripts::UI::PopupNotEnough* shortage);

}  // namespace QuorvaneFighter::Scenes
