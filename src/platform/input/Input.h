#pragma once
// Pointers, axes and keys as the game reads them. The window feeds events in; the frame loop
// ends each frame, which turns "began" into "stationary", drops ended touches and clears the
// per-frame axes. The mouse is one finger (id 0) while a button is held; touch fingers start
// at id 1, and mouse events the system synthesizes from touches are never fed, so a tap counts
// once.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform::input {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};       // game pixels, origin bottom-left
    glm::vec2 deltaPosition{0};  // this frame
    glm::vec2 pressPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Unknown = 0,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    D,
    S,
    W,
    Q,
    E,
    F1,
    F2,
    F3,
    J,
    K,
    L,
    Count
};

inline constexpr int kMouseFinger = 0;

class Input {
  public:
    // Reading.
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const Touch* FindTouch(int fingerId);
    static const std::vector<Touch>& Touches();
    // "Mouse X", "Mouse Y" (pointer movement this frame, scaled by the sensitivity) and
    // "Mouse ScrollWheel"; unknown names give 0 and are logged once.
    static float GetAxis(std::string_view name);
    static glm::vec2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame, UTF-8.
    static const std::string& InputString();
    static float ScrollDelta();

    // Axis units per reference pixel (1080 wide) of pointer movement.
    static float Sensitivity();
    static void SetSensitivity(float value);

    // Feeding (window, tests).
    static void PointerDown(int fingerId, glm::vec2 position);
    static void PointerMove(int fingerId, glm::vec2 position);
    static void PointerUp(int fingerId, glm::vec2 position, bool canceled = false);
    // Mouse movement without a button (it moves the axes but is no touch).
    static void MouseMove(glm::vec2 position);
    static void Wheel(float amount);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void TextInput(std::string_view utf8);
    static void EndFrame();

    // Something on screen takes typed text this frame (a focused field asks every frame). The
    // window turns the platform's text entry, and on a phone its keyboard, on only while asked.
    static void RequestTextEntry();
    // Whether the frame that ended last asked for text entry.
    static bool TextEntryWanted();
    static void Reset();
};

}  // namespace platform::input
