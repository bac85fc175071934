#pragma once
// The frame loop without a window: a fixed step of 1/60 s. With a time limit it runs as fast as
// it can (tests, scripted checks); without one it keeps real time until interrupted.
#include <functional>

#include "platform/app/CommandLine.h"

namespace platform::app {

inline constexpr double kHeadlessStep = 1.0 / 60.0;

// The engine must exist (Engine::Current()); `boot` runs once before the first frame.
int RunHeadless(const LaunchOptions& options, const std::function<void()>& boot);

// Set by SIGINT/SIGTERM; frame loops stop at the end of the frame.
bool StopRequested();
void InstallStopSignals();

}  // namespace platform::app
