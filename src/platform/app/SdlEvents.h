#pragma once
// SDL events into the input state, in game pixels.
#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace platform::app {

struct WindowGeometry {
    int windowWidth = 1, windowHeight = 1;
    int drawableWidth = 1, drawableHeight = 1;
    render::Viewport viewport;
};

// The game's key for a desktop key code; Unknown for keys the game does not read.
input::Key KeyOf(SDL_Keycode key);

// Returns false when the event asks the program to quit.
bool FeedEvent(const SDL_Event& event, const WindowGeometry& geometry);

}  // namespace platform::app
