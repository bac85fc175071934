/*
 * Collects pointer, wheel, key and text events into one shared State that game code reads during
 * the frame. Event functions first call EnsureHook, which arranges for EndFrame to run in the
 * engine's end-of-frame phase. EndFrame clears the one-frame values, keeps held buttons, keys and
 * touches, and replays releases that were postponed. Events must therefore arrive before the
 * frame's readers run to be seen in that frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "platform/core/EngineWatch.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"

namespace platform::input {
namespace {

// A release that came in the same frame as its press, held back one frame so the press is seen.
struct HeldRelease {
    int fingerId;
    glm::vec2 position;
    bool canceled;
};

// Mixes two lifetimes: held flags, live touches, the mouse position and sensitivity persist, while
// movement, wheel, text and the down and up flags last until EndFrame. A new one-frame field must
// be cleared there too.
struct State {
    std::vector<Touch> touches;
    std::vector<HeldRelease> heldReleases;
    glm::vec2 mouse{0};
    glm::vec2 frameMovement{0};
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    float wheel = 0;
    std::array<bool, static_cast<int>(Key::Count)> held{}, down{}, up{};
    std::string text;
    bool textEntryRequested = false, textEntryWanted = false;
    float sensitivity = 0.1f;
    std::set<std::string, std::less<>> unknownAxes;
    EngineWatch engine;
};

State& S() {
    static State state;
    return state;
}

// Ending the frame belongs to the engine that runs, so tests that only step frames get it too.
void EnsureHook() {
    // The hook is added only when the watch hands out an engine, not on every event.
    if (Engine* engine = S().engine.TakeNew()) {
        engine->AddHook(FramePhase::EndOfFrame, [] { Input::EndFrame(); });
    }
}

Touch* Find(int id) {
    for (Touch& t : S().touches) {
        if (t.fingerId == id) return &t;
    }
    return nullptr;
}

int Index(Key k) {
    return static_cast<int>(k);
}

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

const Touch& Input::GetTouch(int index) {
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned
    // value and throws as well.
    return S().touches.at(static_cast<std::size_t>(index));
}

const Touch* Input::FindTouch(int fingerId) {
    return Find(fingerId);
}

const std::vector<Touch>& Input::Touches() {
    return S().touches;
}

float Input::GetAxis(std::string_view name) {
    // Scales movement to a 1080-pixel-wide screen, so a swipe over the same share of the width
    // reads the same. On a 2160-wide screen 100 pixels count as 50, which gives 5 at the default
    // sensitivity of 0.1.
    const float toReference = 1080.0f / static_cast<float>(render::Screen::Width());
    if (name == "Mouse X") return S().frameMovement.x * toReference * S().sensitivity;
    if (name == "Mouse Y") return S().frameMovement.y * toReference * S().sensitivity;
    if (name == "Mouse ScrollWheel") return S().wheel;
    // insert reports true only for a name not met before, so a lookup repeated every frame logs
    // once.
    if (S().unknownAxes.insert(std::string(name)).second) {
        Debug::LogError("Input axis '" + std::string(name) + "' is not set up; it reads 0");
    }
    return 0.0f;
}

glm::vec2 Input::MousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int button) {
    // Only the primary button is tracked; other numbers read as not pressed.
    return button == 0 && S().mouseHeld;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}
bool Input::GetKey(Key key) {
    return S().held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return S().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return S().up[Index(key)];
}
const std::string& Input::InputString() {
    return S().text;
}
float Input::ScrollDelta() {
    return S().wheel;
}
float Input::Sensitivity() {
    return S().sensitivity;
}
void Input::SetSensitivity(float value) {
    S().sensitivity = value;
}

void Input::PointerDown(int fingerId, glm::vec2 position) {
    EnsureHook();
    if (Touch* existing = Find(fingerId)) {
        // A lost release: treat the new press as a fresh touch.
        existing->phase = TouchPhase::Began;
        existing->position = existing->pressPosition = position;
        existing->deltaPosition = glm::vec2(0);
    } else {
        S().touches.push_back(Touch{fingerId, position, glm::vec2(0), position, TouchPhase::Began});
    }
    if (fingerId == kMouseFinger) {
        S().mouseHeld = true;
        S().mouseDown = true;
        S().mouse = position;
    }
}

void Input::PointerMove(int fingerId, glm::vec2 position) {
    EnsureHook();
    Touch* t = Find(fingerId);
    if (!t) {
        if (fingerId == kMouseFinger) MouseMove(position);
        return;
    }
    const glm::vec2 delta = position - t->position;
    // Adds up, since several moves can arrive within one frame.
    t->deltaPosition += delta;
    t->position = position;
    // A touch that is still Began stays so, and readers do not miss the press when the finger
    // moves in the same frame.
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    // The axes follow one pointer: the mouse, or the first finger.
    if (fingerId == kMouseFinger || &S().touches.front() == t) S().frameMovement += delta;
    if (fingerId == kMouseFinger) S().mouse = position;
}

void Input::PointerUp(int fingerId, glm::vec2 position, bool canceled) {
    EnsureHook();
    Touch* t = Find(fingerId);
    if (t && t->phase == TouchPhase::Began) {
        // A quick tap: both events between two frames. The press is seen this frame and the
        // release the next, so a tap is never lost.
        S().heldReleases.push_back({fingerId, position, canceled});
        // Returning early also leaves mouseHeld set, so the mouse button agrees with the touch
        // until the replay.
        return;
    }
    if (t) {
        t->deltaPosition += position - t->position;
        t->position = position;
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    // Done even when no touch was found, so a stray mouse release still clears the held button.
    if (fingerId == kMouseFinger) {
        S().mouseHeld = false;
        S().mouseUp = true;
        S().mouse = position;
    }
}

void Input::MouseMove(glm::vec2 position) {
    EnsureHook();
    if (Find(kMouseFinger)) {
        // The two functions call each other but cannot loop: this call needs an existing mouse
        // touch, while PointerMove calls back only when there is none.
        PointerMove(kMouseFinger, position);
        return;
    }
    S().frameMovement += position - S().mouse;
    S().mouse = position;
}

void Input::Wheel(float amount) {
    EnsureHook();
    S().wheel += amount;
}

void Input::KeyDown(Key key) {
    EnsureHook();
    // Repeated key-down events for a key already held do not raise the down flag again.
    if (!S().held[Index(key)]) S().down[Index(key)] = true;
    S().held[Index(key)] = true;
}

void Input::KeyUp(Key key) {
    EnsureHook();
    S().held[Index(key)] = false;
    S().up[Index(key)] = true;
}

void Input::TextInput(std::string_view utf8) {
    EnsureHook();
    S().text += utf8;
}

void Input::EndFrame() {
    State& s = S();
    // Finished touches go first, having been readable for the frame in which they ended.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended ||
                                              t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0);
    }
    s.frameMovement = glm::vec2(0);
    s.wheel = 0;
    s.mouseDown = s.mouseUp = false;
    s.down.fill(false);
    s.up.fill(false);
    s.text.clear();
    // A request made during one frame becomes readable in the next and then lapses, so whoever
    // wants text entry must ask again every frame.
    s.textEntryWanted = s.textEntryRequested;
    s.textEntryRequested = false;
    std::vector<HeldRelease> held;
    // The replay comes after the clearing above so that mouseUp survives into the next frame, and
    // after the phases turn Stationary so that PointerUp does not postpone the release again. A
    // tap made within frame 5 reads Began in 5 and Ended in 6, and is removed when 6 ends.
    held.swap(s.heldReleases);
    for (const HeldRelease& r : held) PointerUp(r.fingerId, r.position, r.canceled);
}

void Input::RequestTextEntry() {
    EnsureHook();
    S().textEntryRequested = true;
}

bool Input::TextEntryWanted() {
    return S().textEntryWanted;
}

// Drops touches, keys, postponed releases and the engine watch, but carries the sensitivity over.
void Input::Reset() {
    const float sensitivity = S().sensitivity;
    S() = State{};
    S().sensitivity = sensitivity;
}

}  // namespace platform::input
