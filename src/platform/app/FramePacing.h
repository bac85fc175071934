#pragma once
// How the window holds the game's target frame rate: vsync at the interval that comes closest
// to the target on the window's display, and a sleeping cap as well. With vsync the cap sits a
// little under the frame time so it only catches displays whose swaps do not wait (virtual
// displays, some drivers); without vsync it is the frame time itself.
namespace platform::app {

inline constexpr int kDefaultFrameRate = 60;

struct PacingPlan {
    int swapInterval = 0;     // 0: no vsync
    double capSeconds = 0.0;  // the shortest time between frame starts
};

// `targetFps` as the game set it (<= 0: the platform chooses, 60 here); `displayHz` 0 when
// unknown; `vsyncAvailable` whether the context takes a swap interval.
PacingPlan PlanPacing(int targetFps, int displayHz, bool vsyncAvailable);

}  // namespace platform::app
