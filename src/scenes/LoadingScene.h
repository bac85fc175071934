#pragma once
// The scene the game starts in: the splash (title art on the navy base), the start-up component
// `Loading`, and the surviving transition with its top canvas and fading blocker.
#include "platform/core/Engine.h"
#include "shell/Services.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kLoadingScene = "Loading";

// Starts painting the splash's title art on a helper thread, so that it is ready by the time the
// loading scene is first built (the window and its GL context are made in the meantime). The
// next build of the scene takes it; later builds paint their own. Call on the main thread.
void PaintLoadingArtAhead();

void BuildLoadingScene(const Shell::StartupSettings& settings);
void RegisterLoadingScene(platform::Engine& engine, Shell::StartupSettings settings);

}  // namespace QuorvaneFighter::Scenes
