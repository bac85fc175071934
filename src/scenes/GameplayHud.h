#pragma once
// The battle canvas's contents: the fight widgets under "PanelPlaying", the damage flash, and
// the two result popups, with the names the battle panel finds them by, and the panel itself on
// the canvas object. The caller keeps the canvas inactive until the fight begins; the art must
// be registered first.
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scenes {

void BuildGameplayHud(platform::Transform& canvas);

}  // namespace QuorvaneFighter::Scenes
