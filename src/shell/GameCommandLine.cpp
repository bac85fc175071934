/*
 * Describes the game's own command-line flags as a table of handlers and passes it to the
 * platform's parser, which also handles the general options. Each handler checks its value and
 * writes it straight into the GameOptions it was built with. The same table feeds the usage text,
 * so a flag added here appears in both.
 */
#include "shell/GameCommandLine.h"

namespace QuorvaneFighter::Shell {
namespace {

using platform::app::ProgramFlag;

// The flags write into `game`; the list is rebuilt for each parse so nothing outlives it.
std::vector<ProgramFlag> GameFlags(GameOptions& game) {
    // A handler returns an error message, or an empty string once it has stored the value.
    // Handlers capture the options by reference, so the options must outlive the list.
    return {
        {"--seed", "N", "a number", "seed the random generator (repeatable runs)",
         [&game](const std::string& v) -> std::string {
             std::uint64_t seed = 0;
             // Zero is a valid seed here, unlike the battle count below.
             if (!platform::app::ParseUnsigned(v, seed))
                 return "bad --seed '" + v + "': expected a whole number from 0";
             game.seed = seed;
             return {};
         }},
        platform::sdk::AdsFlag(game.ads),
        {"--scene", "NAME", "a scene name",
         "start in this scene instead of the loading scene (e.g. Gallery,\nthe widget demo; Main, "
         "the home scene, without the fades)",
         [&game](const std::string& v) -> std::string {
             if (v.empty()) return "option --scene needs a scene name";
             game.scene = v;
             return {};
         }},
        {"--play-sound", "NAME", "a sound name",
         "play one sound by name and exit when it has ended",
         [&game](const std::string& v) -> std::string {
             if (v.empty()) return "option --play-sound needs a sound name";
             game.playSound = v;
             return {};
         }},
        {"--autoplay", "N", "a number",
         "play N battles from the home with a bot that presses the battle controls,\n"
         "print one line per battle (stage, enemy, result, seconds) and exit",
         [&game](const std::string& v) -> std::string {
             std::uint64_t battles = 0;
             // The range is checked on the 64-bit value before the cast to int. Cast first,
             // 4294967297 would typically wrap to 1 and pass.
             if (!platform::app::ParseUnsigned(v, battles) || battles < 1 ||
                 battles > kMaxAutoplayBattles)
                 return "bad --autoplay '" + v + "': expected a number of battles from 1 to " +
                        std::to_string(kMaxAutoplayBattles);
             game.autoplay = static_cast<int>(battles);
             return {};
         }},
        {"--dump-profile", "", "",
         "print every stored profile key and value as JSON lines and exit",
         [&game](const std::string&) -> std::string {
             game.dumpProfile = true;
             return {};
         }},
    };
}

}  // namespace

const platform::app::AppInfo& GameApp() {
    // A static local, so the returned reference stays valid after the call.
    static const platform::app::AppInfo app{
        "Quorvane Fighter", "quorvane-fighter", "quorvane-fighter",
        "A first-person fighting game. Without options it opens a window and starts the game."};
    return app;
}

GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args,
                                     const platform::app::AppInfo& app) {
    GameCommandLine result;
    // The handlers fill result.game during this call, so only the runner options and the error are
    // left to move across. Flags handled before an error may already have stored their values.
    platform::app::ParseResult parsed =
        platform::app::ParseCommandLine(args, app, GameFlags(result.game));
    result.runner = std::move(parsed.options);
    result.error = std::move(parsed.error);
    return result;
}

std::string GameUsage(const platform::app::AppInfo& app) {
    // The table needs options to bind to, but describing the flags stores nothing in them.
    GameOptions unused;
    return platform::app::Usage(app, GameFlags(unused));
}

}  // namespace QuorvaneFighter::Shell
