#pragma once
// Debug log lines. Lines may carry <color=...>...</color> markup: on a terminal it becomes ANSI
// colour, anywhere else it is stripped, so log files stay plain text.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;  // with the colour markup as written
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

// Where lines go besides stderr. Tests install a sink to read what was logged; a sink can also
// silence the terminal output.
using LogSink = std::function<void(const LogLine&)>;
void SetLogSink(LogSink sink, bool alsoToTerminal);
void ResetLogSink();

// Markup to terminal colours (or nothing when colour is off).
std::string RenderColourMarkup(std::string_view text, bool colour);

}  // namespace platform
