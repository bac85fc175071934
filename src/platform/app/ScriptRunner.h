#pragma once
// Plays a script inside a frame loop. The loop calls BeforeFrame before each frame; lines that
// take no time run one after another, and the first that needs frames (a wait, a press, a
// screenshot) holds the script until it is done. A failing line logs "FILE:LINE: reason" and
// stops the script; a script that runs out of lines without `quit` leaves the game running.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/Gesture.h"
#include "platform/app/Script.h"
#include "platform/clock/GameTimeClock.h"

namespace platform::app {

enum class ScriptStatus { Running, Ended, Quit, Failed };

inline constexpr int kScriptFailedExitCode = 3;

class ScriptRunner {
  public:
    // `clock` is what clock lines move; it must outlive the runner when the script has them.
    ScriptRunner(Script script, clock::GameTimeClock* clock);

    // `now` is the unscaled game time.
    void BeforeFrame(double now);
    // A screenshot line waits for the frame drawn now; the window writes it and reports back.
    const std::filesystem::path* PendingScreenshot() const;
    void ScreenshotTaken(bool written);
    // The run is ending for another reason (a time limit): a line still running fails.
    void Interrupt(const std::string& reason);

    ScriptStatus Status() const { return status_; }
    // 0 after quit or once the lines ran out, 3 after a failure.
    int ExitCode() const { return status_ == ScriptStatus::Failed ? kScriptFailedExitCode : 0; }
    const std::string& Failure() const { return failure_; }

  private:
    enum class Outcome { Done, Busy, Failed };
    Outcome Run(const ScriptCommand& c, double now);
    Outcome Check(const ScriptCommand& c);
    Outcome Fail(std::string reason);

    Script script_;
    clock::GameTimeClock* clock_;
    std::size_t next_ = 0;
    ScriptStatus status_ = ScriptStatus::Running;
    std::string failure_;
    // State of the line in progress.
    bool started_ = false;
    double startedAt_ = 0;
    std::optional<PointerGesture> pointer_;
    std::optional<KeyHold> key_;
    std::optional<std::filesystem::path> screenshot_;
    bool screenshotWritten_ = false;
};

}  // namespace platform::app
