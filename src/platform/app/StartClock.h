#pragma once
// How long the program has been starting: milliseconds since the process began, as far as it can
// tell. A launcher that knows better (a benchmark spawning the program) passes its own moment of
// spawning in QF_SPAWNED_AT, in nanoseconds of the monotonic clock.
namespace platform::app {

double MillisecondsSinceStart();
// The once-a-run log line "<what> <N> ms after start".
void LogStartMilestone(const char* what);

}  // namespace platform::app
