#pragma once
// The pieces of "Main" that the builder wires together.
#include "platform/core/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "screens/BasePanel.h"
#include "screens/PanelHome.h"

namespace QuorvaneFighter::Scenes {

struct HomeWorld {
    platform::Transform* cameraRig = nullptr;
    platform::Transform* character = nullptr;
    platform::GameObject* mapHolder = nullptr;
};

struct HomeCanvas {
    Scripts::UI::BasePanel* canvas = nullptr;  // built hidden: the controller opens it
    Scripts::UI::PanelHome* panelHome = nullptr;
};

struct HomePopupSet {
    Scripts::UI::BasePanel* dailyReward = nullptr;
    Scripts::UI::BasePanel* rate = nullptr;
    Scripts::UI::BasePanel* shop = nullptr;
    Scripts::UI::BasePanel* lootBox = nullptr;
    Scripts::UI::BasePanel* battle = nullptr;
    Scripts::UI::BasePanel* gamePlay = nullptr;
    platform::ui::GraphicRaycaster* gamePlayRaycaster = nullptr;
};

// Camera rig, lights, the home stage (under the map holder) and the character on it.
HomeWorld BuildHomeWorld();
// The home canvas: top bar, settings, stage track, buttons and the crate row's place.
HomeCanvas BuildHomeCanvas(const HomePopupSet& popups);
// The popups over the home and the battle canvas.
HomePopupSet BuildHomePopups();

}  // namespace QuorvaneFighter::Scenes
