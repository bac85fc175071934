/*
 * Passes each log line to an optional sink and to stderr. The three Debug functions meet in Emit,
 * which gives the sink the text as written, then renders its colour markup for the terminal and
 * adds a prefix for warnings and errors. The sink and the terminal switch live in one process-wide
 * state that SetLogSink and ResetLogSink replace.
 */
#include "platform/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <optional>

namespace platform {
namespace {

struct SinkState {
    LogSink sink;
    bool alsoToTerminal = true;
};

SinkState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static SinkState state;
    return state;
}

std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

bool StderrIsTerminal() {
    static const bool tty = isatty(STDERR_FILENO) == 1;
    return tty;
}

// Names match exactly, in lower case. A seven-character #rrggbb becomes a 24-bit colour: #ff8000
// gives 255, 128 and 0. Anything else yields nothing.
std::optional<std::string> AnsiFor(std::string_view name) {
    struct Named {
        std::string_view name;
        const char* code;
    };
    static constexpr Named kNames[] = {
        {"red", "31"},     {"green", "32"}, {"yellow", "33"},       {"blue", "34"},
        {"magenta", "35"}, {"cyan", "36"},  {"white", "37"},        {"black", "30"},
        {"grey", "90"},    {"gray", "90"},  {"orange", "38;5;208"}, {"lime", "92"},
    };
    for (const auto& n : kNames) {
        if (n.name == name) return std::string("\x1b[") + n.code + "m";
    }
    if (name.size() == 7 && name[0] == '#') {
        auto hex = [&](size_t i) { return std::stoi(std::string(name.substr(i, 2)), nullptr, 16); };
        // stoi throws on a pair that does not start with a hex digit, such as zz; the colour then
        // counts as unknown.
        try {
            return "\x1b[38;2;" + std::to_string(hex(1)) + ";" + std::to_string(hex(3)) + ";" +
                   std::to_string(hex(5)) + "m";
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void Emit(LogLevel level, std::string_view text) {
    SinkState& state = State();
    if (state.sink) state.sink(LogLine{level, std::string(text)});
    if (!state.alsoToTerminal) return;
    const bool colour = StderrIsTerminal();
    std::string line = RenderColourMarkup(text, colour);
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    std::lock_guard lock(WriteMutex());
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace

std::string RenderColourMarkup(std::string_view text, bool colour) {
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view name = text.substr(i + 7, close - i - 7);
                if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'')) {
                    // Drops the first and last character: the five characters of a quoted red
                    // become three.
                    name = name.substr(1, name.size() - 2);
                }
                if (colour) out += AnsiFor(name).value_or("");
                // Unknown colours are counted as well, so their closing tag is still removed.
                ++depth;
                i = close + 1;
                continue;
            }
        }
        // With no tag open, a closing tag stays in the output as plain text.
        if (depth > 0 && text.compare(i, 8, "</color>") == 0) {
            --depth;
            if (colour) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += text[i++];
    }
    // Closes a colour left open, so it does not run into later terminal output.
    if (colour && depth > 0) out += "\x1b[0m";
    return out;
}

void SetLogSink(LogSink sink, bool alsoToTerminal) {
    State().sink = std::move(sink);
    State().alsoToTerminal = alsoToTerminal;
}

void ResetLogSink() {
    State().sink = nullptr;
    State().alsoToTerminal = true;
}

namespace Debug {
void Log(std::string_view text) {
    Emit(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    Emit(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    Emit(LogLevel::Error, text);
}
}  // namespace Debug

}  // namespace platform
