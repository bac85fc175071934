#pragma once
// The states every crate and loot box model's state machine has. To play one is to jump to it
// on layer 0 at its start: Play(HashTreasure::Intro, 0, 0).
#include "platform/anim/Hash.h"

namespace QuorvaneFighter::Scripts::UI {

struct HashTreasure {
    static constexpr int Intro = platform::anim::StringToHash("intro");
    static constexpr int Idle = platform::anim::StringToHash("idle");
    static constexpr int Opening = platform::anim::StringToHash("opening");
};

}  // namespace QuorvaneFighter::Scripts::UI
