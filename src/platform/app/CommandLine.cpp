#include "platform/app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/clock/GameTimeClock.h"

namespace platform::app {
namespace {

bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0.0)
        return false;
    out = v;
    return true;
}

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

bool ParseWindow(const std::string& text, WindowSize& out) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (!ParseUnsigned(text.substr(0, x), w) || !ParseUnsigned(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    out = WindowSize{static_cast<int>(w), static_cast<int>(h)};
    return true;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "quorvane-fighter";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "quorvane-fighter";
    }
    return std::filesystem::path(".quorvane-fighter");
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    LaunchOptions& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool hasInlineValue = false;
        if (const std::size_t eq = flag.find('=');
            flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasInlineValue = true;
        }
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto needsValue = [&](const char* what) { return "option " + flag + " needs " + what; };

        struct Switch {
            const char* name;
            bool LaunchOptions::*field;
        };
        static constexpr Switch kSwitches[] = {
            {"--help", &LaunchOptions::help},
            {"-h", &LaunchOptions::help},
            {"--version", &LaunchOptions::version},
            {"--headless", &LaunchOptions::headless},
            {"--fullscreen", &LaunchOptions::fullscreen},
            {"--no-sound", &LaunchOptions::noSound},
            {"--dump-profile", &LaunchOptions::dumpProfile},
        };
        const Switch* sw = nullptr;
        for (const Switch& candidate : kSwitches) {
            if (flag == candidate.name) sw = &candidate;
        }
        if (sw) {
            if (hasInlineValue) return fail("option " + flag + " takes no value");
            o.*(sw->field) = true;
        } else if (flag == "--data-dir") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail(needsValue("a folder"));
            o.dataDir = v;
        } else if (flag == "--window") {
            std::string v;
            if (!takeValue(v)) return fail(needsValue("a size WIDTHxHEIGHT"));
            WindowSize size;
            if (!ParseWindow(v, size))
                return fail("bad window size '" + v + "': expected WIDTHxHEIGHT, 64 to 16384 each");
            o.window = size;
        } else if (flag == "--quit-after") {
            std::string v;
            double seconds = 0;
            if (!takeValue(v)) return fail(needsValue("a number of seconds"));
            if (!ParseSeconds(v, seconds) || seconds <= 0.0)
                return fail("bad --quit-after '" + v + "': expected seconds above 0");
            o.quitAfter = seconds;
        } else if (flag == "--seed") {
            std::string v;
            std::uint64_t seed = 0;
            if (!takeValue(v)) return fail(needsValue("a number"));
            if (!ParseUnsigned(v, seed))
                return fail("bad --seed '" + v + "': expected a whole number from 0");
            o.seed = seed;
        } else if (flag == "--ads") {
            std::string v;
            if (!takeValue(v)) return fail(needsValue("a mode: fill, nofill or fail"));
            if (v == "fill") {
                o.ads = AdsMode::Fill;
            } else if (v == "nofill") {
                o.ads = AdsMode::NoFill;
            } else if (v == "fail") {
                o.ads = AdsMode::Fail;
            } else {
                return fail("bad --ads '" + v + "': expected fill, nofill or fail");
            }
        } else if (flag == "--scene") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail(needsValue("a scene name"));
            o.scene = v;
        } else if (flag == "--screenshot") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail(needsValue("a file name"));
            o.screenshot = v;
        } else if (flag == "--at") {
            std::string v;
            double seconds = 0;
            if (!takeValue(v)) return fail(needsValue("a number of seconds"));
            if (!ParseSeconds(v, seconds))
                return fail("bad --at '" + v + "': expected seconds from 0");
            o.screenshotAt = seconds;
        } else if (flag == "--play-sound") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail(needsValue("a sound name"));
            o.playSound = v;
        } else if (flag == "--script") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail(needsValue("a file name"));
            o.script = v;
        } else if (flag == "--clock") {
            std::string v;
            if (!takeValue(v)) return fail(needsValue("a date and time YYYY-MM-DDTHH:MM:SS"));
            const std::optional<std::int64_t> ticks = clock::ParseIsoDateTime(v);
            if (!ticks)
                return fail("bad --clock '" + v +
                            "': expected a date and time YYYY-MM-DDTHH:MM:SS");
            o.clockStart = ticks;
        } else {
            return fail("unknown option '" + args[i] + "'");
        }
    }

    if (o.screenshot.has_value() != o.screenshotAt.has_value()) {
        return fail("--screenshot FILE and --at SECONDS go together");
    }
    if (o.screenshot && o.headless) return fail("--screenshot needs a window; drop --headless");
    if (o.fullscreen && o.window) return fail("--fullscreen and --window exclude each other");
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return result;
}

std::string Usage() {
    return R"(Usage: quorvane-fighter [options]

A first-person fighting game. Without options it opens a window and starts the game.

Options:
  --data-dir DIR         where the profile is kept (default $XDG_DATA_HOME/quorvane-fighter,
                         else ~/.local/share/quorvane-fighter)
  --window WxH           window size in pixels (default 540x960, portrait)
  --fullscreen           full screen instead of a window
  --headless             no window, no sound: run the frame loop only (tests, servers)
  --no-sound             run silent
  --quit-after SECONDS   stop after this many seconds of game time
  --seed N               seed the random generator (repeatable runs)
  --ads MODE             rewarded videos: fill (default), nofill or fail
  --scene NAME           start in this scene (e.g. Gallery, the widget demo)
  --screenshot FILE      write the frame shown at --at SECONDS as PNG and exit
  --at SECONDS           the moment of --screenshot
  --play-sound NAME      play one sound by name and exit when it has ended
  --dump-profile         print every stored profile key and value as JSON lines and exit
  --script FILE          play the commands in FILE, one a line (see below); a failing line
                         exits with code 3
  --clock YYYY-MM-DDTHH:MM:SS
                         start the wall clock (local time) at this moment; it then runs with
                         game time, so a fast headless run sees its minutes pass
  --help                 show this text
  --version              show the version

Script commands (# starts a comment; PATH is the end of an object's path, e.g. BtnPress or
LblClicks/Text; seconds are game time; pixels are 1080-wide reference pixels, +DY up):
  wait SECONDS                     wait-until PATH [TIMEOUT]   (until active; default 30 s)
  tap PATH                         hold PATH SECONDS           drag PATH DX DY SECONDS
  key NAME SECONDS                 (Space, Left, Return, A, F1, ...)
  clock +SECONDS                   clock YYYY-MM-DDTHH:MM:SS   (moves the wall clock)
  expect-active PATH               expect-inactive PATH        expect-text PATH TEXT
  screenshot FILE                  (windowed runs only)        quit
A script that ends without quit leaves the game running. With --headless the script plays as
fast as it can; --quit-after still ends the run (code 3 if a line was not done yet).
)";
}

}  // namespace platform::app
