/*
 * Turns script text into a list of ScriptCommand, or into one message about the first bad line.
 * ReadScript loads the bytes and hands them to ParseScript, which cuts them at newlines, lets
 * Split break each line into words and lets ParseLine match these against kVerbs and fill the
 * command. Errors travel upwards as strings, where empty means success, and ParseScript puts the
 * file name and line number in front. Nothing is looked up in a scene here, so a path is checked
 * for its form only.
 */
#include "platform/app/Script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/clock/DateTime.h"
#include "platform/clock/GameTimeClock.h"
#include "platform/input/KeyNames.h"

namespace platform::app {
namespace {

// A line cut into words: blanks separate them, double quotes keep blanks and '#' inside one
// (\" and \\ escape), and an unquoted '#' at a word's start begins a comment.
struct Words {
    std::vector<std::string> words;
    std::vector<std::size_t> starts;  // where each word began in the line
    std::string error;
};

// On success words and starts have the same length, and the start of a quoted word is the position
// of its opening quote. A quote counts only at a word's start, so a"b is one plain word, while
// "a"b gives the two words a and b. An empty pair of quotes gives an empty word.
Words Split(std::string_view line) {
    Words out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        out.starts.push_back(i);
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays in the text, so "a\n" is read as a,
                // backslash, n.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                    continue;
                }
                word += c;
            }
            if (!closed) {
                out.error = "a quote is not closed";
                return out;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

// Accepts the text only if strtod uses all of it: "1.5" passes, "1.5x" does not. The errno and
// isfinite tests refuse out-of-range values, "inf" and "nan". On failure `out` keeps its old
// value.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// A negative number is stored in `out` before it is refused, so `out` counts only when this
// returns true.
bool ParseSeconds(const std::string& text, double& out) {
    return ParseNumber(text, out) && out >= 0.0;
}

struct Verb {
    const char* name;
    ScriptVerb verb;
    const char* usage;
};

// The first word of a line must equal one of these names exactly. ClockSet has no row because
// ParseLine derives it from a `clock` line with a date. A new verb needs a row here, a case in
// ParseLine and one in ScriptRunner::Run.
constexpr Verb kVerbs[] = {
    {"wait", ScriptVerb::Wait, "wait SECONDS"},
    {"wait-until", ScriptVerb::WaitUntil, "wait-until PATH [TIMEOUT]"},
    {"tap", ScriptVerb::Tap, "tap PATH"},
    {"hold", ScriptVerb::Hold, "hold PATH SECONDS"},
    {"drag", ScriptVerb::Drag, "drag PATH DX DY SECONDS"},
    {"key", ScriptVerb::Key, "key NAME SECONDS"},
    {"clock", ScriptVerb::ClockAdvance, "clock +SECONDS or clock YYYY-MM-DDTHH:MM:SS"},
    {"expect-active", ScriptVerb::ExpectActive, "expect-active PATH"},
    {"expect-inactive", ScriptVerb::ExpectInactive, "expect-inactive PATH"},
    {"expect-text", ScriptVerb::ExpectText, "expect-text PATH TEXT"},
    {"screenshot", ScriptVerb::Screenshot, "screenshot FILE"},
    {"quit", ScriptVerb::Quit, "quit"},
};

std::string KnownVerbs() {
    std::string out;
    for (const Verb& v : kVerbs) out += (out.empty() ? "" : ", ") + std::string(v.name);
    return out;
}

// Empty on success; otherwise why the line is wrong.
std::string ParseLine(const Words& split, std::string_view line, ScriptCommand& c) {
    // There must be at least one word, since w[0] is read unchecked; ParseScript skips blank and
    // comment lines before calling.
    const std::vector<std::string>& w = split.words;
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
        if (w[0] == v.name) verb = &v;
    }
    if (!verb) return "unknown command '" + w[0] + "' (known: " + KnownVerbs() + ")";
    c.verb = verb->verb;
    const std::string usage = std::string("expected: ") + verb->usage;
    // The verb itself is not counted, so the arguments are w[1] to w[args].
    const std::size_t args = w.size() - 1;
    auto count = [&](std::size_t least, std::size_t most) { return args >= least && args <= most; };
    auto seconds = [&](std::size_t index, double& out) -> std::string {
        if (ParseSeconds(w[index], out)) return {};
        return "bad seconds '" + w[index] + "': expected a number from 0";
    };
    auto path = [&]() -> std::string {
        c.path = w[1];
        // Refuses paths that hold an empty name, such as "", "/A", "A/" and "A//B".
        const bool emptyPart = c.path.empty() || c.path.front() == '/' || c.path.back() == '/' ||
                               c.path.find("//") != std::string::npos;
        return emptyPart ? "bad path '" + c.path + "': names separated by single '/'" : "";
    };

    switch (c.verb) {
        case ScriptVerb::Wait:
            if (!count(1, 1)) return usage;
            return seconds(1, c.seconds);
        case ScriptVerb::WaitUntil:
            if (!count(1, 2)) return usage;
            // The default goes in first and a second argument overwrites it: "wait-until A" waits
            // up to 30 seconds, "wait-until A 5" up to 5.
            c.seconds = kDefaultWaitUntilTimeout;
            if (args == 2) {
                if (std::string e = seconds(2, c.seconds); !e.empty()) return e;
            }
            return path();
        case ScriptVerb::Tap:
        case ScriptVerb::ExpectActive:
        case ScriptVerb::ExpectInactive:
            if (!count(1, 1)) return usage;
            return path();
        case ScriptVerb::Hold:
            if (!count(2, 2)) return usage;
            if (std::string e = seconds(2, c.seconds); !e.empty()) return e;
            return path();
        case ScriptVerb::Drag: {
            if (!count(4, 4)) return usage;
            double dx = 0, dy = 0;
            // Offsets may be negative, so they go through ParseNumber and not ParseSeconds.
            if (!ParseNumber(w[2], dx) || !ParseNumber(w[3], dy))
                return "bad offset '" + w[2] + " " + w[3] + "': expected two numbers of pixels";
            c.offset = {static_cast<float>(dx), static_cast<float>(dy)};
            if (std::string e = seconds(4, c.seconds); !e.empty()) return e;
            return path();
        }
        case ScriptVerb::Key: {
            if (!count(2, 2)) return usage;
            const std::optional<input::Key> key = input::KeyFromName(w[1]);
            if (!key) {
                std::string known;
                for (int k = 1; k < static_cast<int>(input::Key::Count); ++k)
                    known += (k > 1 ? ", " : "") +
                             std::string(input::KeyName(static_cast<input::Key>(k)));
                return "unknown key '" + w[1] + "' (known: " + known + ")";
            }
            c.key = *key;
            return seconds(2, c.seconds);
        }
        case ScriptVerb::ClockAdvance: {
            if (!count(1, 1)) return usage;
            // A leading sign marks a step, anything else a date. The sign is cut off before
            // parsing and applied afterwards, so "+90" gives a span of 90 seconds, while "+-5"
            // leaves -5 and is refused by the test for s < 0.
            if (w[1].size() > 1 && (w[1][0] == '+' || w[1][0] == '-')) {
                double s = 0;
                if (!ParseNumber(w[1].substr(1), s) || s < 0)
                    return "bad clock step '" + w[1] + "': expected +SECONDS";
                const double sign = w[1][0] == '-' ? -1.0 : 1.0;
                c.ticks = clock::TimeSpan::FromSeconds(sign * s).ticks;
                return {};
            }
            const std::optional<std::int64_t> local = clock::ParseIsoDateTime(w[1]);
            if (!local) return "bad clock '" + w[1] + "': " + verb->usage;
            // The runner must set the clock to a date but add a step to it, so the verb changes
            // along with the meaning of ticks.
            c.verb = ScriptVerb::ClockSet;
            c.ticks = *local;
            return {};
        }
        case ScriptVerb::ExpectText: {
            // There is no upper limit, because unquoted text may run over several words.
            if (args < 2) return usage;
            if (std::string e = path(); !e.empty()) return e;
            // The text is the rest of the line as written (inner blanks kept), or one quoted
            // word when it must keep outer blanks or a '#'.
            const std::size_t from = split.starts[2];
            // The word list has lost its quotes, so only the line itself tells whether the text
            // was quoted.
            if (line[from] == '"') {
                if (args != 2) return "text after the closing quote";
                c.text = w[2];
                return {};
            }
            const std::size_t to = split.starts.back() + w.back().size();
            c.text = std::string(line.substr(from, to - from));
            return {};
        }
        case ScriptVerb::Screenshot:
            if (!count(1, 1)) return usage;
            c.file = w[1];
            return {};
        case ScriptVerb::Quit:
            return count(0, 0) ? "" : usage;
        // Not reached from a script line, as c.verb was just taken from kVerbs; the case keeps the
        // switch complete.
        case ScriptVerb::ClockSet:
            break;
    }
    return usage;
}

}  // namespace

// False for an empty script. ScriptedRun::Prepare asks this to decide whether the run needs a
// clock that can be moved.
bool Script::Uses(ScriptVerb verb) const {
    return std::any_of(commands.begin(), commands.end(),
                       [verb](const ScriptCommand& c) { return c.verb == verb; });
}

ScriptReadResult ParseScript(std::string_view text, const std::string& fileName) {
    ScriptReadResult result;
    result.script.file = fileName;
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        // Without a further newline find returns npos, and min turns that into the end of the
        // text, so a last line without a newline is read too.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines are counted as well, so the numbers in messages match those in
        // an editor.
        ++number;
        const Words words = Split(line);
        std::string error = words.error;
        ScriptCommand command;
        // Kept in the command because the runner names the line when it fails during play.
        command.line = number;
        if (error.empty() && words.words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        if (error.empty()) error = ParseLine(words, line, command);
        if (!error.empty()) {
            result.error = fileName + ":" + std::to_string(number) + ": " + error;
            // A script with an error gives back no commands, so its valid first lines cannot be
            // played by mistake.
            result.script.commands.clear();
            return result;
        }
        result.script.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return result;
}

ScriptReadResult ReadScript(const std::filesystem::path& file) {
    std::error_code ec;
    std::ifstream in;
    // Only regular files are opened, as opening a directory as a stream can succeed on some
    // systems. The error code keeps the check from throwing. Binary mode leaves '\r' in the text,
    // which Split treats as a blank.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // An empty file is no error: inserting nothing sets the fail bit on `content`, not on `in`,
    // and the result is a script without commands.
    if (!in.is_open() || in.bad()) {
        ScriptReadResult result;
        result.error = "cannot read the script '" + file.string() + "'";
        return result;
    }
    return ParseScript(content.str(), file.string());
}

}  // namespace platform::app

namespace platform::app {

std::string SecondsText(double seconds) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, which fits well within the 32
    // bytes.
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

}  // namespace platform::app
