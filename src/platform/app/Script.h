#pragma once
// A script that drives a run line by line: waits, presses on objects found by path, keys, wall
// clock moves, checks and screenshots. Reading it checks every line before the run starts, so a
// typo fails at once instead of minutes into a run.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Input.h"

namespace platform::app {

enum class ScriptVerb {
    Wait,
    WaitUntil,
    Tap,
    Hold,
    Drag,
    Key,
    ClockAdvance,
    ClockSet,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    Screenshot,
    Quit,
};

inline constexpr double kDefaultWaitUntilTimeout = 30.0;

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Quit;
    int line = 0;
    std::string path;     // the object, for the verbs that name one
    double seconds = 0;   // wait, hold, drag and key durations; the wait-until timeout
    glm::vec2 offset{0};  // drag, in reference pixels (1080 wide), +y up
    input::Key key = input::Key::Unknown;
    std::int64_t ticks = 0;      // clock: the span to add, or the local civil time to set
    std::string text;            // expect-text
    std::filesystem::path file;  // screenshot
};

struct Script {
    std::string file;  // as named on the command line, for messages
    std::vector<ScriptCommand> commands;
    bool Uses(ScriptVerb verb) const;
};

struct ScriptReadResult {
    Script script;
    std::string error;  // "FILE:LINE: reason", or why the file cannot be read
    bool Ok() const { return error.empty(); }
};

ScriptReadResult ParseScript(std::string_view text, const std::string& fileName);
ScriptReadResult ReadScript(const std::filesystem::path& file);
// Seconds as messages show them: "0.5", "30".
std::string SecondsText(double seconds);

}  // namespace platform::app
