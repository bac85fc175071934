#pragma once
// The front of a preview program: the game's flags, --help with the preview's scenes,
// --dump-profile, and the chosen scene checked against the preview's list.
#include <optional>
#include <string>
#include <vector>

#include "shell/GameCommandLine.h"

namespace QuorvaneFighter::Shell {

struct PreviewStart {
    GameCommandLine parsed;
    std::string scene;           // one of the preview's scenes
    std::optional<int> exitNow;  // set when the program is done (help, dump, a bad flag)
};

// `scenes` lists the preview's scenes, the first being the default.
PreviewStart ParsePreviewCommandLine(const std::vector<std::string>& args,
                                     const platform::app::AppInfo& app,
                                     const std::vector<std::string>& scenes);

}  // namespace QuorvaneFighter::Shell
