#pragma once
// A hidden window's GL 3.3 core context without vsync, for the benchmarks that draw with the real
// renderer; it lives as long as the case runs.
#include <SDL.h>

#include "platform/app/Viewport.h"
#include "platform/render/Renderer.h"

namespace qf::bench {

struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    GlWindow(const char* title, int width, int height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window =
            SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) return;
        SDL_GL_MakeCurrent(window, context);
        // A timed swap must not wait for a display's refresh.
        SDL_GL_SetSwapInterval(0);
    }
    ~GlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool Ok() const { return context != nullptr; }
};

// The drawable's game viewport, as the windowed runner fits it.
inline platform::render::Viewport GameViewport(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return platform::app::FitViewport(width, height);
}

}  // namespace qf::bench
