#pragma once
// The game's command line: the runner's options (window, headless, script, ...) and the game's
// own flags. Parsing never exits: the caller prints the error and the usage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/sdk/AdsMode.h"

namespace QuorvaneFighter::Shell {

inline constexpr std::uint64_t kMaxAutoplayBattles = 100000;

struct GameOptions {
    std::optional<std::uint64_t> seed;
    platform::sdk::AdsMode ads = platform::sdk::AdsMode::Fill;
    std::string scene;  // empty: the game's own first scene
    std::string playSound;
    bool dumpProfile = false;
    int autoplay = 0;  // battles the bot plays; 0: a player plays
};

struct GameCommandLine {
    platform::app::LaunchOptions runner;
    GameOptions game;
    std::string error;  // empty when the command line was good
    bool Ok() const { return error.empty(); }
};

// The program's name, title and data folder.
const platform::app::AppInfo& GameApp();
// Other programs of the game (the home or the inventory on their own) pass their own name.
GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args,
                                     const platform::app::AppInfo& app = GameApp());
std::string GameUsage(const platform::app::AppInfo& app = GameApp());

}  // namespace QuorvaneFighter::Shell
