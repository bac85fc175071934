/*
 * Steps the engine by a fixed amount until the stop flag, the time limit or the script ends the
 * loop. Signals and RequestStop set the same process-wide flag, which is read between steps, so a
 * step under way is completed.
 */
#include "platform/app/HeadlessRunner.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/app/ScriptedRun.h"
#include "platform/core/Engine.h"

namespace platform::app {
namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}
}  // namespace

bool StopRequested() {
    return g_stop != 0;
}

void RequestStop() {
    g_stop = 1;
}

void InstallStopSignals() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

int RunHeadless(const LaunchOptions& options, const std::function<void()>& boot) {
    InstallStopSignals();
    Engine& engine = Engine::Current();
    ScriptedRun scripted;
    if (!scripted.Prepare(options, engine, false)) return 2;
    if (boot) boot();
    auto next = std::chrono::steady_clock::now();
    while (!StopRequested()) {
        // The small allowance absorbs rounding in the summed steps: from zero, a limit of 1 s ends
        // after 60 steps, not 61.
        if (options.quitAfter && engine.Time().unscaledTime + 1e-9 >= *options.quitAfter) {
            scripted.AtTimeLimit(*options.quitAfter);
            break;
        }
        if (!scripted.BeforeFrame(engine)) break;
        engine.Step(kHeadlessStep);
        // A script plays as fast as it can; once it is done the game keeps real time again.
        const bool paced = !options.quitAfter && !scripted.Playing();
        if (paced) {
            next += std::chrono::microseconds(static_cast<long>(kHeadlessStep * 1e6));
            std::this_thread::sleep_until(next);
        } else {
            // Keeps the deadline current while unpaced, so pacing starts from now and not from a
            // long-past time.
            next = std::chrono::steady_clock::now();
        }
    }
    return scripted.ExitCode(0);
}

}  // namespace platform::app
