#pragma once
// The game's one-shot sounds, each a small recipe over the synth.
#include "content/audio/Synth.h"

namespace QuorvaneFighter::Content::SoundEffects {

// Fighter.
Synth::Buffer PlayerHurt();
Synth::Buffer Punch();
Synth::Buffer ShotLaser();
Synth::Buffer ShotCannon();
Synth::Buffer RocketLaunch();
Synth::Buffer Dodge();
Synth::Buffer Shield();
Synth::Buffer FallDown();

// Screens.
Synth::Buffer Victory();
Synth::Buffer Defeat();
Synth::Buffer Upgrade();
Synth::Buffer CashRegister();
Synth::Buffer OpenPopup();
Synth::Buffer ClosePopup();
Synth::Buffer ItemUpgrade();
Synth::Buffer LevelUp();
Synth::Buffer ChangeWeapon();

}  // namespace QuorvaneFighter::Content::SoundEffects
