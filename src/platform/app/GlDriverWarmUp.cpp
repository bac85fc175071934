#include "platform/app/GlDriverWarmUp.h"

#include <dlfcn.h>

#include <SDL.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace platform::app {
namespace {

// Resolved from the library at run time: a system without EGL simply skips the warm-up.
struct Egl {
    void* library = nullptr;
    PFNEGLQUERYSTRINGPROC queryString = nullptr;
    PFNEGLGETPLATFORMDISPLAYPROC getPlatformDisplay = nullptr;
    PFNEGLINITIALIZEPROC initialize = nullptr;
    PFNEGLTERMINATEPROC terminate = nullptr;
    PFNEGLRELEASETHREADPROC releaseThread = nullptr;

    bool Open() {
        library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        queryString = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(dlsym(library, "eglQueryString"));
        getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(dlsym(library, "eglGetPlatformDisplay"));
        initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(library, "eglInitialize"));
        terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(library, "eglTerminate"));
        releaseThread =
            reinterpret_cast<PFNEGLRELEASETHREADPROC>(dlsym(library, "eglReleaseThread"));
        return queryString && getPlatformDisplay && initialize && terminate && releaseThread;
    }
    // A display without a window system: it needs no connection to the X server, so it never
    // competes with the main thread's.
    bool HasSurfaceless() const {
        const char* extensions = queryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        return extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless");
    }
};

}  // namespace

GlDriverWarmUp::GlDriverWarmUp() {
    // A failure here shows again, with its message, when the runner starts SDL.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    helper_ = std::thread([this] { Run(); });
}

GlDriverWarmUp::~GlDriverWarmUp() {
    Release();
    helper_.join();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void GlDriverWarmUp::Release() {
    {
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    released_.notify_one();
}

bool GlDriverWarmUp::Ready() const {
    std::lock_guard lock(mutex_);
    return ready_;
}

bool GlDriverWarmUp::Loaded() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

void GlDriverWarmUp::Run() {
    Egl egl;
    EGLDisplay display = EGL_NO_DISPLAY;
    bool loaded = false;
    if (egl.Open() && egl.HasSurfaceless()) {
        display =
            egl.getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        loaded = display != EGL_NO_DISPLAY && egl.initialize(display, &major, &minor) == EGL_TRUE;
    }
    std::unique_lock lock(mutex_);
    ready_ = true;
    loaded_ = loaded;
    // The display is kept until the window's context exists: closing it first could unload the
    // driver again before the window has taken its own hold on it.
    released_.wait(lock, [this] { return release_; });
    lock.unlock();
    if (loaded) egl.terminate(display);
    if (egl.releaseThread) egl.releaseThread();
    // The library stays loaded, as the window's own GL library does: the EGL loader keeps
    // process-wide state that unloading would strand.
}

}  // namespace platform::app
