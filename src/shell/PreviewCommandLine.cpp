/*
 * Turns a preview's arguments into either a scene to open or an exit code. The checks run in a
 * fixed order (parse error, help, profile dump, scene name) and the first that applies returns, so
 * a caller must look at exitNow before it uses scene.
 */
#include "shell/PreviewCommandLine.h"

#include <cstdio>
#include <iostream>

#include "platform/prefs/DumpProfile.h"

namespace QuorvaneFighter::Shell {

namespace {

// Three names give "A, B or C", two give "A or B", one stands alone and none gives an empty
// string.
std::string SceneList(const std::vector<std::string>& scenes) {
    std::string list;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (i > 0) list += i + 1 == scenes.size() ? " or " : ", ";
        list += scenes[i];
    }
    return list;
}

}  // namespace

PreviewStart ParsePreviewCommandLine(const std::vector<std::string>& args,
                                     const platform::app::AppInfo& app,
                                     const std::vector<std::string>& scenes) {
    PreviewStart start{ParseGameCommandLine(args, app), {}, {}};
    const char* name = app.programName.c_str();
    if (!start.parsed.Ok()) {
        std::fprintf(stderr, "%s: %s\n\n%s", name, start.parsed.error.c_str(),
                     GameUsage(app).c_str());
        start.exitNow = 2;
        return start;
    }
    const platform::app::LaunchOptions& options = start.parsed.runner;
    if (options.help) {
        std::fputs(GameUsage(app).c_str(), stdout);
        std::printf("Scenes: %s (the first is the default)\n", SceneList(scenes).c_str());
        start.exitNow = 0;
        return start;
    }
    if (start.parsed.game.dumpProfile) {
        start.exitNow = platform::prefs::DumpProfile(options.dataDir, std::cout);
        return start;
    }
    // The list must hold at least one scene: front() is taken when none was named. Even the
    // default passes through the check below.
    start.scene = start.parsed.game.scene.empty() ? scenes.front() : start.parsed.game.scene;
    for (const std::string& s : scenes)
        if (s == start.scene) return start;
    std::fprintf(stderr, "%s: unknown scene '%s' (%s)\n", name, start.scene.c_str(),
                 SceneList(scenes).c_str());
    start.exitNow = 2;
    return start;
}

}  // namespace QuorvaneFighter::Shell
