#pragma once
// What --script and --clock add around a frame loop, the same for the headless and the windowed
// runner: the wall clock that runs with game time and the script that plays in the loop.
#include <memory>
#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/app/ScriptRunner.h"
#include "platform/clock/GameTimeClock.h"
#include "platform/core/Engine.h"

namespace platform::app {

class ScriptedRun {
  public:
    ScriptedRun() = default;
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // Reads the script and installs the clock; false after printing what is wrong, and the run
    // must not start (exit code 2, as for a bad flag).
    bool Prepare(const LaunchOptions& options, Engine& engine, bool windowed);

    // Before each frame. The script starts after the first frame, which builds the first scene.
    // False once the script has quit or failed: the loop ends.
    bool BeforeFrame(const Engine& engine);
    // The loop stops at --quit-after: a script line still running fails.
    void AtTimeLimit(double seconds);
    // Whether the script still has lines to play (a headless loop then runs as fast as it can).
    bool Playing() const { return script_ && script_->Status() == ScriptStatus::Running; }
    ScriptRunner* Runner() { return script_.get(); }
    // The script's exit code when it quit or failed, else the loop's own.
    int ExitCode(int loopCode) const;

  private:
    std::shared_ptr<clock::GameTimeClock> clock_;
    std::unique_ptr<ScriptRunner> script_;
};

}  // namespace platform::app
