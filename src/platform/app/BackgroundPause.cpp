/*
 * Freezes the game by setting the time scale to 0 and pausing the audio, and maps SDL window
 * events to pausing or resuming. The scale to return to is saved on Enter, updated by Hold while
 * paused, and restored by Leave.
 */
#include "platform/app/BackgroundPause.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform::app {

void BackgroundPause::Enter() {
    // Without this a second call would save the paused scale of 0, and Leave would bring the game
    // back frozen.
    if (paused_) return;
    paused_ = true;
    resumeScale_ = Time::TimeScale();
    Time::SetTimeScale(0.0f);
    audio::AudioSystem::Instance().SetPaused(true);
    Debug::Log("In the background: the game is paused");
}

void BackgroundPause::Leave() {
    if (!paused_) return;
    paused_ = false;
    Time::SetTimeScale(resumeScale_);
    audio::AudioSystem::Instance().SetPaused(false);
    Debug::Log("Back in front: the game goes on");
}

void BackgroundPause::Hold() {
    if (!paused_) return;
    const float scale = Time::TimeScale();
    if (scale == 0.0f) return;
    // If the game sets 0.5 while paused, Leave restores 0.5 and not the scale saved on Enter.
    resumeScale_ = scale;
    Time::SetTimeScale(0.0f);
}

std::optional<bool> PauseChangeOf(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return false;
        default:
            return std::nullopt;
    }
}

}  // namespace platform::app
