/*
 * Keeps the drawable size, the display requests and the frame rate target in one process-wide
 * record that the static getters and setters share. The setters only store values, some after a
 * range check; acting on a request is left to whoever reads it back.
 */
#include "platform/render/Screen.h"

namespace platform::render {
namespace {
struct DisplayState {
    int width = 540;
    int height = 960;
    float dpi = 96.0f;
    int requestedWidth = 0;
    int requestedHeight = 0;
    bool fullScreen = false;
    int refreshRate = 60;
    int sleepTimeout = SleepTimeout::SystemSetting;
    int targetFrameRate = -1;
};
// Built on first use, so a call from another file's static initialiser also finds the defaults.
DisplayState& State() {
    static DisplayState state;
    return state;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so callers can divide by either: (0, -5) stores 1 × 1.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    State().requestedWidth = width;
    State().requestedHeight = height;
    State().fullScreen = fullScreen;
    // The default argument of 0 keeps the earlier rate, 60 at first.
    if (refreshRate > 0) State().refreshRate = refreshRate;
}
int Screen::RequestedWidth() {
    return State().requestedWidth;
}
int Screen::RequestedHeight() {
    return State().requestedHeight;
}
bool Screen::FullScreen() {
    return State().fullScreen;
}
int Screen::RefreshRate() {
    return State().refreshRate;
}
void Screen::SetRefreshRate(int hz) {
    if (hz > 0) State().refreshRate = hz;
}
int Screen::SleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}
int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

}  // namespace platform::render
