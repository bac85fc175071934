#include "platform/app/FramePacing.h"

#include <algorithm>
#include <cmath>

namespace platform::app {

namespace {
// Leaves vsync room for jitter so the cap never drops a frame that vsync would show.
constexpr double kVsyncCapShare = 0.9;
}  // namespace

PacingPlan PlanPacing(int targetFps, int displayHz, bool vsyncAvailable) {
    const int fps = targetFps > 0 ? targetFps : kDefaultFrameRate;
    const double frame = 1.0 / fps;
    PacingPlan plan;
    if (!vsyncAvailable) {
        plan.capSeconds = frame;
        return plan;
    }
    const int hz = displayHz > 0 ? displayHz : kDefaultFrameRate;
    // A 120 Hz display showing a 60 fps game swaps every second refresh.
    plan.swapInterval = std::max(1, static_cast<int>(std::lround(static_cast<double>(hz) / fps)));
    plan.capSeconds = static_cast<double>(plan.swapInterval) / hz * kVsyncCapShare;
    return plan;
}

}  // namespace platform::app
