/*
 * Measures elapsed time as a monotonic reading minus a start moment fixed during static
 * initialisation, so changes to the wall clock cannot shift the result.
 */
#include "platform/app/StartClock.h"

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform::app {
namespace {

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::int64_t StartNanoseconds() {
    if (const char* spawned = std::getenv("QF_SPAWNED_AT"); spawned && *spawned) {
        char* end = nullptr;
        const long long at = std::strtoll(spawned, &end, 10);
        // The whole text must be a positive number: "12x", "0" and "-5" are all passed over, and
        // the clock's reading at this moment becomes the start instead.
        if (end && *end == '\0' && at > 0) return at;
    }
    return MonotonicNanoseconds();
}

// Taken while the program's statics are made, before main.
const std::int64_t kStart = StartNanoseconds();

}  // namespace

double MillisecondsSinceStart() {
    return static_cast<double>(MonotonicNanoseconds() - kStart) / 1e6;
}

void LogStartMilestone(const char* what) {
    Debug::Log(fmt::format("{} {:.0f} ms after start", what, MillisecondsSinceStart()));
}

}  // namespace platform::app
