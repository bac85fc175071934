#pragma once
// The battle canvas of "Main" and the wiring that joins it, the fight and the screen controller:
// the HUD's controls drive the player, its bars show both fighters' health, and the match opens
// the HUD and its result popups through the screen controller.
#include "platform/ui/GraphicRaycaster.h"
#include "scenes/ArenaHalf.h"
#include "screens/PanelGameplay.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

struct BattleCanvas {
    Scripts::UI::PanelGameplay* panel = nullptr;  // built hidden: the fight's start opens it
    platform::ui::GraphicRaycaster* raycaster = nullptr;
};

BattleCanvas BuildBattleCanvas();

// Sets every reference between the three and wakes the fight's objects.
void WireBattle(const ArenaHalf& half, const BattleCanvas& hud, Scripts::UI::UIController& ui);

}  // namespace QuorvaneFighter::Scenes
