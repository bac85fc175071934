#pragma once
// The runner's command line: window, headless, quit-after, screenshot, script and clock, plus the
// flags a program adds of its own. Parsing never exits: the caller prints the error and the usage.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::app {

// Who runs: the window title, the name messages start with, the data folder's name.
struct AppInfo {
    std::string title;
    std::string programName;
    std::string dataFolderName;
    std::string summary;  // the usage's second line
};

struct WindowSize {
    int width = 540;
    int height = 960;
};

struct LaunchOptions {
    std::string title = "Game";
    std::string programName = "game";
    std::filesystem::path dataDir;  // resolved: the flag, else $XDG_DATA_HOME/<data folder>
    std::optional<WindowSize> window;
    bool fullscreen = false;
    bool headless = false;
    bool noSound = false;
    std::optional<double> quitAfter;  // seconds of game time
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotAt;
    std::optional<std::filesystem::path> script;
    std::optional<std::int64_t> clockStart;  // --clock: local civil time, in ticks
    bool help = false;
    bool version = false;
};

// A flag of the program's own. A switch has no `valueHint`; `apply` gets the value (empty for a
// switch) and returns the problem with it, or an empty text when it was good.
struct ProgramFlag {
    std::string name;       // "--seed"
    std::string valueHint;  // "N"; empty for a switch
    std::string needs;      // what a missing value is called: "a number"
    std::string help;       // the usage line after the flag
    std::function<std::string(const std::string& value)> apply;
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was good
    bool Ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args, const AppInfo& app,
                             const std::vector<ProgramFlag>& programFlags = {});
std::string Usage(const AppInfo& app, const std::vector<ProgramFlag>& programFlags = {});
// $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>.
std::filesystem::path DefaultDataDir(const std::string& folder);

// Value readers the program's flags share with the runner's.
bool ParseSeconds(const std::string& text, double& out);
bool ParseUnsigned(const std::string& text, std::uint64_t& out);

}  // namespace platform::app
