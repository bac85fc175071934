#pragma once
// The frame loop in a window: SDL2 window and GL context, input events, the renderer, the
// immediate-mode GUI pass, frame pacing, screenshots and the quit conditions.
#include <functional>

#include "platform/app/CommandLine.h"

namespace platform::app {

class GlDriverWarmUp;

// The engine must exist (Engine::Current()); `boot` runs once before the first frame. Returns
// the exit code: 0 after a quit, a --quit-after or a written screenshot; 1 when no window or GL
// context can be had (with a message saying how to run headless) or a screenshot failed. A
// driver warm-up started earlier is released once the window's context exists.
int RunWindowed(const LaunchOptions& options, const std::function<void()>& boot,
                GlDriverWarmUp* warmUp = nullptr);

}  // namespace platform::app
