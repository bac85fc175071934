#pragma once
// Runs a preview program's scene as the game runs its own: the data folder, the sound (silent
// when headless), the art and sounds, the services, and the scene loaded once the profile is.
#include <functional>
#include <string>

#include "shell/PreviewCommandLine.h"

namespace QuorvaneFighter::Scenes {

// `build` makes the chosen scene; `onLoaded` runs when the profile has loaded, before the scene
// (a preview may stock the profile there). Returns the program's exit code.
int RunPreview(const Shell::PreviewStart& start, std::function<void(const std::string&)> build,
               std::function<void()> onLoaded = {});

}  // namespace QuorvaneFighter::Scenes
