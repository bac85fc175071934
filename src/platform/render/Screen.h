#pragma once
// The game's drawable area in pixels (the pillarboxed viewport inside the window, not the
// window), and the display requests the game makes. On the desktop a resolution request is
// kept for reading back but changes nothing: the window keeps the size and the full-screen
// state the player gave it (--window, --fullscreen), and the UI lays out for the viewport.
namespace platform::render {

class Screen {
  public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    // Display requests, honoured by the windowed runner.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static int RequestedWidth();
    static int RequestedHeight();
    static bool FullScreen();
    static int RefreshRate();
    static void SetRefreshRate(int hz);
    // A negative value means never: the runner keeps the screensaver off.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

// Frame pacing target; -1 lets the platform choose (vsync).
class Application {
  public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

}  // namespace platform::render
