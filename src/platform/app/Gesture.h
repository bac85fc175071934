#pragma once
// Synthetic presses for scripts and tests, fed through the same input calls the window makes for
// a mouse or a finger, one frame at a time: press, hold or move, release.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace platform::app {

// A finger of its own, apart from the mouse (0) and the touch screen's fingers (1 and up), so a
// real pointer in the window cannot disturb a scripted press.
inline constexpr int kScriptFinger = 0x40000001;

// Down at `start`, then evenly to `start + offset` (game pixels) over `seconds` of game time,
// then up where it ended. A move is given its own frame before the release, so the last step of
// a drag is dragged, not dropped.
class PointerGesture {
  public:
    PointerGesture(glm::vec2 start, glm::vec2 offset, double seconds);
    // This frame's part, before the frame runs; `now` is the unscaled game time.
    void Feed(double now);
    // The release has been fed; it takes effect in the frame run after it.
    bool Released() const { return released_; }

  private:
    glm::vec2 start_, offset_;
    double seconds_;
    std::optional<double> pressedAt_;
    bool reachedEnd_ = false;
    bool released_ = false;
};

// A key held for `seconds` of game time (at least one frame).
class KeyHold {
  public:
    KeyHold(input::Key key, double seconds) : key_(key), seconds_(seconds) {}
    void Feed(double now);
    bool Released() const { return released_; }

  private:
    input::Key key_;
    double seconds_;
    std::optional<double> pressedAt_;
    bool released_ = false;
};

// Where a press on the object lands, in game pixels: the centre of its rect, or for a 3-D object
// the centre of the screen bounds of the meshes under it as the main camera sees them.
std::optional<glm::vec2> PressPointOf(const GameObject& object, std::string& error);

// Reference pixels (1080 wide) to game pixels.
glm::vec2 ReferenceToScreen(glm::vec2 reference);

// Finds the object by path and prepares a press at its centre (offset in reference pixels); on
// failure nothing and `error` says why.
std::optional<PointerGesture> PressOn(std::string_view path, glm::vec2 referenceOffset,
                                      double seconds, std::string& error);

}  // namespace platform::app
