#pragma once
// The frame loop without a window: a fixed step of 1/60 s. With a time limit, or while a script
// plays, it runs as fast as it can (tests, scripted checks); otherwise it keeps real time until
// interrupted.
#include <functional>

#include "platform/app/CommandLine.h"

namespace platform::app {

inline constexpr double kHeadlessStep = 1.0 / 60.0;

// The engine must exist (Engine::Current()); `boot` runs once before the first frame. Returns
// the exit code: 0, 2 for a script that cannot be read, 3 after a failing script line.
int RunHeadless(const LaunchOptions& options, const std::function<void()>& boot);

// Set by SIGINT/SIGTERM, or by the game when it is done (`RequestStop`); frame loops stop at the
// end of the frame and return their usual exit code.
bool StopRequested();
void RequestStop();
void InstallStopSignals();

}  // namespace platform::app
