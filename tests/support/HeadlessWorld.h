#pragma once
// A deterministic world for tests: its own engine, a fixed frame step, a seeded generator, a
// manual wall clock, a temporary data folder and a log capture.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/clock/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace qf::test {

// 2026-01-15 00:00:00 UTC.
inline constexpr std::int64_t kDefaultUtcTicks = 639'040'320'000'000'000;

class HeadlessWorld {
  public:
    struct Options {
        float step = 1.0f / 60.0f;
        std::uint64_t seed = 12345;
        std::int64_t utcTicks = kDefaultUtcTicks;
        std::int64_t localOffsetTicks = 0;
        bool echoLog = false;  // also print log lines (for debugging a test)
    };

    HeadlessWorld();
    explicit HeadlessWorld(const Options& options);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    platform::Engine& Engine() { return *engine_; }
    platform::clock::ManualClock& Clock() { return *clock_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // Registers the scene, loads it and steps until it has been built.
    void BuildScene(const std::string& name, platform::SceneBuilder builder);

    void StepFrames(int frames);
    // Enough frames to cover `seconds` of real time at the fixed step.
    void StepSeconds(float seconds);
    // Steps until `condition` holds or `maxFrames` ran; true when it held.
    template <typename F>
    bool StepUntil(F condition, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    // Presses on the object at `path` (the end of its path, as scripts name it) at its centre,
    // stepping frames until the release has been handled. False, with a test failure that
    // says why, when the path names no single active object with a place to press.
    bool Tap(std::string_view path);
    bool Hold(std::string_view path, double seconds);
    // `offset` in reference pixels (1080 wide), +y up.
    bool Drag(std::string_view path, glm::vec2 offset, double seconds);

    float Step() const { return step_; }
    void SetStep(float step) { step_ = step; }

    const std::vector<platform::LogLine>& Logs() const { return logs_; }
    bool Logged(std::string_view fragment) const;
    int CountLogged(std::string_view fragment) const;
    void ClearLogs() { logs_.clear(); }

  private:
    float step_;
    double realtime_ = 0.0;
    std::unique_ptr<platform::Engine> engine_;
    std::shared_ptr<platform::clock::ManualClock> clock_;
    std::filesystem::path dataDir_;
    std::vector<platform::LogLine> logs_;
};

}  // namespace qf::test
