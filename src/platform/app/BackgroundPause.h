#pragma once
// The game stops while its window is in the background (focus lost or minimised), as a phone
// app does: the time scale goes to 0 and every sound holds. On return the time scale is what
// the game had set, and the sounds go on from where they were.
#include <optional>

#include <SDL.h>

namespace platform::app {

class BackgroundPause {
  public:
    // Going to the background twice (focus lost, then minimised) pauses once.
    void Enter();
    void Leave();
    // Once a frame before it runs: a time scale the game sets while paused is kept for the
    // return, and the game stays stopped.
    void Hold();
    bool Paused() const { return paused_; }

  private:
    bool paused_ = false;
    float resumeScale_ = 1.0f;
};

// What a window event means for the pause: true to pause, false to resume, nothing otherwise.
std::optional<bool> PauseChangeOf(const SDL_Event& event);

}  // namespace platform::app
