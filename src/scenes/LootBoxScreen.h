#pragma once
// The loot box screen of "Main": its interface under the home canvas (built hidden; activating
// it opens it) and its three box models, which stand in front of the camera so that they stay
// in view whatever framing the camera turns to.
#include "platform/core/Transform.h"
#include "screens/PopupNotEnough.h"
#include "screens/lootbox/PanelLootBox.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kLootBoxScreenName = "PanelLootBoxScreen";

Scripts::UI::PanelLootBox* BuildLootBoxScreen(platform::Transform& homeCanvas);
// The models under `camera` ("LootBoxHolder"), and the shortage popup the screen answers to.
void WireLootBoxScreen(Scripts::UI::PanelLootBox& screen, platform::Transform& camera,
                       Scripts::UI::PopupNotEnough* shortage);

}  // namespace QuorvaneFighter::Scenes
