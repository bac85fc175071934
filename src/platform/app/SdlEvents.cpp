/*
 * Translates SDL events into calls on Input, one event for each FeedEvent call. Mouse and touch
 * share the same pointer calls and differ in their finger id; their positions pass through
 * FromWindow, which uses the geometry given with that call, so the caller must pass the current
 * one after a resize. Keys go through KeyOf. The return value is false only for SDL_QUIT, which
 * tells the loop to stop.
 */
#include "platform/app/SdlEvents.h"

#include <vector>

#include "platform/app/Viewport.h"
#include "platform/input/Input.h"

namespace platform::app {
namespace {

using input::Input;
using input::Key;

// SDL reports the mouse in window units, which differ from drawable pixels on high-density
// displays, so both sizes are passed on.
glm::vec2 FromWindow(float x, float y, const WindowGeometry& g) {
    return WindowToGame(
        {x, y}, {static_cast<float>(g.windowWidth), static_cast<float>(g.windowHeight)},
        {static_cast<float>(g.drawableWidth), static_cast<float>(g.drawableHeight)}, g.viewport);
}

// Touch coordinates arrive normalized over the window.
glm::vec2 FromTouch(float nx, float ny, const WindowGeometry& g) {
    // Scaling to window units first lets touches share the mouse's path: 0.5 in a window 800 wide
    // becomes 400.
    return FromWindow(nx * static_cast<float>(g.windowWidth),
                      ny * static_cast<float>(g.windowHeight), g);
}

}  // namespace

// Works on keycodes, which follow the keyboard layout, not the physical position of a key. Both
// Enter keys give Return, and a key not listed gives Unknown.
Key KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_s:
            return Key::S;
        case SDLK_w:
            return Key::W;
        case SDLK_q:
            return Key::Q;
        case SDLK_e:
            return Key::E;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_j:
            return Key::J;
        case SDLK_k:
            return Key::K;
        case SDLK_l:
            return Key::L;
        default:
            return Key::Unknown;
    }
}

namespace {

// Finger ids start after the mouse's.
int FingerId(SDL_FingerID id) {
    // The mask keeps 30 bits, so the result lies between 1 and 1073741824 and fits a positive int.
    // The same SDL id gives the same number for down, motion and up, which ties the three
    // together.
    return 1 + static_cast<int>(id & 0x3fffffff);
}

}  // namespace

bool FeedEvent(const SDL_Event& e, const WindowGeometry& g) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as synthetic mouse events; they are taken as touches only.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::PointerDown(input::kMouseFinger, FromWindow(e.button.x, e.button.y, g));
            break;
        case SDL_MOUSEBUTTONUP:
            // The same filter as for the press, so another button's release cannot end a left
            // press.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::PointerUp(input::kMouseFinger, FromWindow(e.button.x, e.button.y, g));
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::PointerMove(input::kMouseFinger, FromWindow(e.motion.x, e.motion.y, g));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            Input::Wheel(static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
            Input::PointerDown(FingerId(e.tfinger.fingerId),
                               FromTouch(e.tfinger.x, e.tfinger.y, g));
            break;
        case SDL_FINGERMOTION:
            Input::PointerMove(FingerId(e.tfinger.fingerId),
                               FromTouch(e.tfinger.x, e.tfinger.y, g));
            break;
        case SDL_FINGERUP:
            Input::PointerUp(FingerId(e.tfinger.fingerId), FromTouch(e.tfinger.x, e.tfinger.y, g));
            break;
        case SDL_KEYDOWN:
            // Key repeats are dropped except for Backspace, where each one is sent as a release
            // and a new press, so that holding the key counts as pressing it again and again.
            if (!e.key.repeat || KeyOf(e.key.keysym.sym) == Key::Backspace) {
                if (e.key.repeat) Input::KeyUp(KeyOf(e.key.keysym.sym));
                Input::KeyDown(KeyOf(e.key.keysym.sym));
            }
            break;
        case SDL_KEYUP:
            Input::KeyUp(KeyOf(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            // Typed characters arrive here as UTF-8, apart from the key events, so layouts and
            // input methods are already applied.
            Input::TextInput(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has focus never arrive: end every
            // touch as canceled so no button stays pressed.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Works on a copy of the list, so PointerUp may change the touches during the
                // loop. The final `true` marks the release as canceled.
                const std::vector<input::Touch> touches = Input::Touches();
                for (const input::Touch& t : touches)
                    Input::PointerUp(t.fingerId, t.position, true);
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace platform::app
