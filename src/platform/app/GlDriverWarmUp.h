#pragma once
// Loads the GL driver on a helper thread while the main thread opens the display and the window.
// The software rasterizer's libraries (LLVM among them) take tens of milliseconds to load and
// set up; done once in the process, they are what the window's own context then finds ready.
// The helper brings the driver up through an EGL display of its own and touches nothing else:
// no window, no context, no engine object.
//
// While the helper loads, any other library load waits for it (the loader holds one lock), so
// SDL's event subsystem, which loads and unloads the D-Bus library, is started first, on the
// calling thread; the video subsystem that follows loads nothing and runs beside the helper.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::app {

class GlDriverWarmUp {
  public:
    // Starts SDL's events, then the helper. Call on the thread that will make the window, before
    // it is made and before any other thread that reads the environment (the driver reads it).
    GlDriverWarmUp();
    // Releases the driver, joins the helper and stops the events again (after SDL_Quit, a no-op).
    ~GlDriverWarmUp();
    GlDriverWarmUp(const GlDriverWarmUp&) = delete;
    GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;

    // The window's context exists: the helper may close its display now (the driver stays
    // loaded for the context). Returns at once.
    void Release();
    // True once the helper has brought the driver up (or found it could not).
    bool Ready() const;
    // True when the driver came up on the helper.
    bool Loaded() const;

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    bool ready_ = false;
    bool loaded_ = false;
    std::thread helper_;
};

}  // namespace platform::app
