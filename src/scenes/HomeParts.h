#pragma once
// The pieces of "Main" that the builder wires together.
#include "platform/core/GameObject.h"
#include "screens/BasePanel.h"
#include "screens/PanelHome.h"
#include "screens/PanelShop.h"
#include "screens/PopupDailyReward.h"
#include "screens/PopupRateUs.h"
#include "screens/lootbox/PanelLootBox.h"

namespace QuorvaneFighter::Scenes {

struct HomeWorld {
    platform::Transform* cameraRig = nullptr;
    platform::Transform* character = nullptr;
    platform::GameObject* mapHolder = nullptr;
};

struct HomeCanvas {
    Scripts::UI::BasePanel* canvas = nullptr;  // built hidden: the controller opens it
    Scripts::UI::PanelHome* panelHome = nullptr;
    Scripts::UI::PopupDailyReward* dailyReward = nullptr;
    Scripts::UI::PopupRateUs* rate = nullptr;
    Scripts::UI::PanelShop* shop = nullptr;
    Scripts::UI::PanelLootBox* lootBox = nullptr;
};

// Puts the camera rig at its home pose; the home stage ("HomeStage", with its light: the screen
// controller's map holder, hidden when the arena shows) and the character on it.
HomeWorld BuildHomeWorld(platform::Transform& cameraRig);
// The home canvas: top bar, settings, stage track, buttons, the crate row's place, the inventory,
// the loot box screen, the daily reward, the rating prompt and the shop.
HomeCanvas BuildHomeCanvas();

}  // namespace QuorvaneFighter::Scenes
