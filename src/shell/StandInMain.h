#pragma once
// A small "Main" until the home scene exists: the player's gold, gems and stage on the navy
// base, and a button into the widget gallery.
#include "platform/core/Engine.h"

namespace QuorvaneFighter::Shell {

inline constexpr const char* kMainScene = "Main";

void RegisterStandInMainScene(platform::Engine& engine);

}  // namespace QuorvaneFighter::Shell
