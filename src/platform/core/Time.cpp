/*
 * Static accessors that forward to the current engine's TimeState, so callers need no engine
 * reference.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
TimeState& State() {
    // Stands in while no engine is current, so reads give defaults; a time scale set then stays
    // here and does not reach an engine created later.
    static TimeState idle;
    return Engine::HasCurrent() ? Engine::Current().Time() : idle;
}
}  // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float value) {
    // Negative scales become 0, so scaled time cannot run backwards.
    State().timeScale = value < 0.0f ? 0.0f : value;
}
float Time::GameTime() {
    return static_cast<float>(State().time);
}
double Time::GameTimeAsDouble() {
    return State().time;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return Engine::HasCurrent() ? static_cast<float>(Engine::Current().RealtimeSinceStartup())
                                : 0.0f;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}

}  // namespace platform
