#pragma once
// The battle canvas's contents: the fight widgets under "PanelPlaying", the damage flash, and
// the two result popups, with the names the battle panel finds them by, and the panel itself on
// the canvas object. The caller keeps the canvas inactive until the fight begins; the art must
// be registered first.
#include "platform/core/Transform.h"
#include "screens/PanelGameplay.h"
#include "screens/crates/PanelCrate.h"

namespace QuorvaneFighter::Scenes {

void BuildGameplayHud(platform::Transform& canvas);

// Lends the home's crate row to the victory: a canvas of its own just above the battle canvas,
// onto which the row comes while a won crate flies into it.
void LinkCrateRow(Scripts::UI::PanelGameplay& panel, Scripts::UI::PanelCrate& row);

}  // namespace QuorvaneFighter::Scenes
