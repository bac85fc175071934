#pragma once
// The scene "Main": the home screen over the home stage, its popups, the arena with both
// fighters and the battle canvas.
#include "platform/core/Engine.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kMainScene = "Main";

// Builds the scene's objects (the engine's scene builder for "Main").
void BuildMain();

}  // namespace QuorvaneFighter::Scenes

// Registers "Main" with the engine.
void RegisterMainScene(platform::Engine& engine);
