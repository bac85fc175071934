#pragma once
// The program's command line. Parsing never exits: the caller prints the error and the usage.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::app {

enum class AdsMode { Fill, NoFill, Fail };

struct WindowSize {
    int width = 540;
    int height = 960;
};

struct LaunchOptions {
    std::filesystem::path dataDir;  // resolved: the flag, else $XDG_DATA_HOME/quorvane-fighter
    std::optional<WindowSize> window;
    bool fullscreen = false;
    bool headless = false;
    bool noSound = false;
    std::optional<double> quitAfter;  // seconds of game time
    std::optional<std::uint64_t> seed;
    AdsMode ads = AdsMode::Fill;
    std::string scene;  // empty: the game's own first scene
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotAt;
    std::string playSound;
    std::optional<std::filesystem::path> script;
    std::optional<std::int64_t> clockStart;  // --clock: local civil time, in ticks
    bool dumpProfile = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was good
    bool Ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/quorvane-fighter, else ~/.local/share/quorvane-fighter.
std::filesystem::path DefaultDataDir();

}  // namespace platform::app
