#pragma once
// Frame time of the running engine. The frame loop advances it once per frame.
#include <cstdint>

namespace platform {

struct TimeState {
    float deltaTime = 0.0f;          // scaled
    float unscaledDeltaTime = 0.0f;  // real
    float timeScale = 1.0f;
    double time = 0.0;  // scaled seconds since start
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
};

class Time {
  public:
    // The longest frame the runner feeds in after a stall; an injected step is used as given.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float value);
    static float GameTime();  // seconds of scaled time since the start
    static double GameTimeAsDouble();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static std::int64_t FrameCount();
};

}  // namespace platform
