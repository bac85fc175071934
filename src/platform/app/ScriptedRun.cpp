/*
 * Wraps a frame loop with an optional script and an optional game clock. Prepare has to come
 * first, since it creates both; BeforeFrame then plays the script and tells the loop whether to
 * continue, and ExitCode picks the result at the end. Without a script, BeforeFrame lets the loop
 * run and ExitCode returns the loop's own code.
 */
#include "platform/app/ScriptedRun.h"

#include <cstdio>

namespace platform::app {

ScriptedRun::~ScriptedRun() {
    // The clock reads the engine's time: it goes before the engine does.
    if (clock_) clock::ResetToSystem();
}

bool ScriptedRun::Prepare(const LaunchOptions& options, Engine& engine, bool windowed) {
    std::optional<Script> script;
    if (options.script) {
        ScriptReadResult read = ReadScript(*options.script);
        if (!read.Ok()) {
            std::fprintf(stderr, "%s: %s\n", options.programName.c_str(), read.error.c_str());
            return false;
        }
        // Checked before the start, so a long headless run does not break off at its first
        // screenshot line.
        if (!windowed) {
            for (const ScriptCommand& c : read.script.commands) {
                if (c.verb != ScriptVerb::Screenshot) continue;
                std::fprintf(stderr, "%s: %s:%d: screenshot needs a window; drop --headless\n",
                             options.programName.c_str(), read.script.file.c_str(), c.line);
                return false;
            }
        }
        script = std::move(read.script);
    }
    // A script that moves the clock gets one even without a start time, beginning at the system's
    // current time, so the runner has a clock for those lines.
    const bool movesClock =
        script && (script->Uses(ScriptVerb::ClockAdvance) || script->Uses(ScriptVerb::ClockSet));
    if (options.clockStart || movesClock) {
        const std::int64_t utc = options.clockStart ? clock::LocalToUtcTicks(*options.clockStart)
                                                    : clock::SystemClock().UtcNowTicks();
        // The function holds a reference to the engine, so the engine must outlive the clock.
        clock_ = std::make_shared<clock::GameTimeClock>(
            utc, [&engine] { return engine.Time().unscaledTime; });
        clock::SetCurrent(clock_);
    }
    // The runner gets a plain pointer; clock_ is declared before script_ and so is destroyed after
    // it.
    if (script) script_ = std::make_unique<ScriptRunner>(std::move(*script), clock_.get());
    return true;
}

bool ScriptedRun::BeforeFrame(const Engine& engine) {
    if (!script_) return true;
    if (engine.Time().frameCount >= 1) script_->BeforeFrame(engine.Time().unscaledTime);
    const ScriptStatus status = script_->Status();
    // Ended also returns true: a script without `quit` leaves the game running.
    return status == ScriptStatus::Running || status == ScriptStatus::Ended;
}

void ScriptedRun::AtTimeLimit(double seconds) {
    if (!script_) return;
    script_->Interrupt("--quit-after " + SecondsText(seconds) +
                       " s came before this line was done");
}

int ScriptedRun::ExitCode(int loopCode) const {
    if (!script_) return loopCode;
    const ScriptStatus status = script_->Status();
    if (status == ScriptStatus::Failed || status == ScriptStatus::Quit) return script_->ExitCode();
    return loopCode;
}

}  // namespace platform::app
