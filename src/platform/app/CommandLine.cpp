/*
 * Turns the argument list into launch options and stops with a message at the first argument it
 * cannot accept. One loop splits off an inline value, then tries the built-in switches, the
 * program's own flags and the built-in options with values, in that order. Rules that involve two
 * options are checked after the loop, so their order on the command line does not matter. Usage
 * prints the program's flags from the same list the parser reads, but describes the built-in ones
 * in its own text, so a change to those belongs in both places.
 */
#include "platform/app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/clock/GameTimeClock.h"

namespace platform::app {
namespace {

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. The output is written only on success.
bool ParseWindow(const std::string& text, WindowSize& out) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (!ParseUnsigned(text.substr(0, x), w) || !ParseUnsigned(text.substr(x + 1), h)) return false;
    // The range is checked on the 64-bit values, so the casts to int below cannot overflow.
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    out = WindowSize{static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// One usage line: the flag and its value hint in a column, then the help, whose further lines
// are indented under the first.
std::string UsageLine(const std::string& flag, const std::string& help) {
    // Help text starts after this many characters.
    constexpr std::size_t kColumn = 25;
    std::string line = "  " + flag;
    // The extra 1 keeps at least one space between flag and help. "--window WxH" takes 14
    // characters with its indent and is padded by 11; the --clock line takes 29, so its help
    // starts on a new line.
    if (line.size() + 1 > kColumn) {
        line += "\n";
        line.append(kColumn, ' ');
    } else {
        line.append(kColumn - line.size(), ' ');
    }
    for (const char c : help) {
        line += c;
        if (c == '\n') line.append(kColumn, ' ');
    }
    return line + "\n";
}

}  // namespace

// Accepts zero and up; callers that need more than zero check that themselves. The output is left
// alone on failure.
bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, which turns down "5s". The finite check is
    // needed because strtod also reads "inf" and "nan" as numbers.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0.0)
        return false;
    out = v;
    return true;
}

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    // strtoull accepts a minus sign and wraps the result, so "-1" would come out as the largest
    // 64-bit value.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

// Tries XDG_DATA_HOME, then HOME, and counts an empty variable as unset. With neither, the folder
// "demo" becomes ".demo", relative to the working directory.
std::filesystem::path DefaultDataDir(const std::string& folder) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / folder;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / folder;
    }
    return std::filesystem::path("." + folder);
}

// The list must not include the program's own name, since its first entry is parsed as an option
// too. Program flags are applied as they are met, so their effects remain even if a later argument
// fails. When a built-in option is repeated, the last value wins.
ParseResult ParseCommandLine(const std::vector<std::string>& args, const AppInfo& app,
                             const std::vector<ProgramFlag>& programFlags) {
    ParseResult result;
    LaunchOptions& o = result.options;
    o.title = app.title;
    o.programName = app.programName;
    // Returns a copy of the result, so a failed parse still carries the options read up to that
    // point.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only arguments that start with two dashes are split, and only at the first '=':
        // "--data-dir=a=b" gives the value "a=b".
        if (const std::size_t eq = flag.find('=');
            flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasInlineValue = true;
        }
        // Prefers the inline value; otherwise it takes the next argument as it is, even one that
        // begins with a dash, and moves the loop past it. An inline value may be empty, as in
        // "--data-dir=", which is why the file and folder options also test for that.
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto needsValue = [&](const std::string& what) {
            return "option " + flag + " needs " + what;
        };

        struct Switch {
            const char* name;
            bool LaunchOptions::*field;
        };
        // Each row ties a spelling to the option it sets, so two spellings can share one field, as
        // --help and -h do.
        static constexpr Switch kSwitches[] = {
            {"--help", &LaunchOptions::help},
            {"-h", &LaunchOptions::help},
            {"--version", &LaunchOptions::version},
            {"--headless", &LaunchOptions::headless},
            {"--fullscreen", &LaunchOptions::fullscreen},
            {"--no-sound", &LaunchOptions::noSound},
        };
        const Switch* sw = nullptr;
        for (const Switch& candidate : kSwitches) {
            if (flag == candidate.name) sw = &candidate;
        }
        const ProgramFlag* own = nullptr;
        // The scan does not stop at a match, so of two program flags with the same name the later
        // one counts.
        for (const ProgramFlag& candidate : programFlags) {
            if (flag == candidate.name) own = &candidate;
        }
        // An empty value hint marks a program flag as a plain switch. A built-in switch wins over
        // a program flag of the same name.
        if (sw || (own && own->valueHint.empty())) {
            if (hasInlineValue) return fail("option " + flag + " takes no value");
            if (sw) {
                // Sets the field through its member pointer. A program flag instead reports
                // through the text it returns, where empty means accepted.
                o.*(sw->field) = true;
            } else if (std::string problem = own->apply(""); !problem.empty()) {
                return fail(std::move(problem));
            }
        } else if (own) {
            std::string v;
            // An empty inline value is passed on here; the flag's own apply function decides
            // whether it will do.
            if (!takeValue(v)) return fail(needsValue(own->needs));
            if (std::string problem = own->apply(v); !problem.empty())
                return fail(std::move(problem));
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
            // Zero is refused here, though --at accepts it: a screenshot at 0 is allowed, a run of
            // no length is not.
            if (!ParseSeconds(v, seconds) || seconds <= 0.0)
                return fail("bad --quit-after '" + v + "': expected seconds above 0");
            o.quitAfter = seconds;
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
            // Shows the whole argument as typed, with any inline value. The index still points at
            // it, because no value has been taken on this path.
            return fail("unknown option '" + args[i] + "'");
        }
    }

    // Fails when exactly one of the two was given; both or neither is fine.
    if (o.screenshot.has_value() != o.screenshotAt.has_value()) {
        return fail("--screenshot FILE and --at SECONDS go together");
    }
    if (o.screenshot && o.headless) return fail("--screenshot needs a window; drop --headless");
    if (o.fullscreen && o.window) return fail("--fullscreen and --window exclude each other");
    // The environment is consulted only when no folder was given. An empty path can stand for "not
    // given" because --data-dir refuses an empty value.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir(app.dataFolderName);
    return result;
}

std::string Usage(const AppInfo& app, const std::vector<ProgramFlag>& programFlags) {
    std::string text =
        "Usage: " + app.programName + " [options]\n\n" + app.summary + "\n\nOptions:\n";
    // The line break inside the help is deliberate: UsageLine indents what follows it to the help
    // column.
    text += UsageLine("--data-dir DIR", "where the profile is kept (default $XDG_DATA_HOME/" +
                                            app.dataFolderName + ",\nelse ~/.local/share/" +
                                            app.dataFolderName + ")");
    text += UsageLine("--window WxH", "window size in pixels (default 540x960, portrait)");
    text += UsageLine("--fullscreen", "the whole screen instead of a window");
    text +=
        UsageLine("--headless", "no window, no sound: run the frame loop only (tests, servers)");
    text += UsageLine("--no-sound", "run silent");
    text += UsageLine("--quit-after SECONDS", "stop after this many seconds of game time");
    text += UsageLine("--screenshot FILE", "write the frame shown at --at SECONDS as PNG and exit");
    text += UsageLine("--at SECONDS", "the moment of --screenshot");
    text += UsageLine("--script FILE",
                      "play the commands in FILE, one a line (see below); a failing line\nexits "
                      "with code 3");
    text += UsageLine("--clock YYYY-MM-DDTHH:MM:SS",
                      "start the wall clock (local time) at this moment; it then runs with\ngame "
                      "time, so a fast headless run sees its minutes pass");
    // Program flags come after the built-in options, in the order of their list, and before --help
    // and --version.
    for (const ProgramFlag& flag : programFlags) {
        const std::string shown =
            flag.valueHint.empty() ? flag.name : flag.name + " " + flag.valueHint;
        text += UsageLine(shown, flag.help);
    }
    text += UsageLine("--help", "show this text");
    text += UsageLine("--version", "show the version");
    // A raw string is printed exactly as it stands, so its spacing and line breaks are the layout
    // the user sees. The break right after the opening gives the blank line above the section.
    text += R"(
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
    return text;
}

}  // namespace platform::app
