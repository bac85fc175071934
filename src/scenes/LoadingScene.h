#pragma once
// The scene the game starts in: the splash (title art on the navy base), the start-up component
// `Loading`, and the surviving transition with its top canvas and fading blocker.
#include "platform/core/Engine.h"
#include "shell/Services.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kLoadingScene = "Loading";

void BuildLoadingScene(const Shell::StartupSettings& settings);
void RegisterLoadingScene(platform::Engine& engine, Shell::StartupSettings settings);

}  // namespace QuorvaneFighter::Scenes
