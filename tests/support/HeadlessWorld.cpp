/*
 * Builds an engine whose time moves only when a test steps it, and tears it down again.
 * Construction replaces the log sink and the current clock for code outside the object too, so
 * destruction puts both back. Scene loading, waiting and gestures all end up in StepFrames, which
 * advances real time and the engine together. Captured log lines pile up in logs_ for the query
 * methods.
 */
#include "support/HeadlessWorld.h"

#include <unistd.h>

#include <cmath>

#include <gtest/gtest.h>

#include "framework/extensions/CommonExtensions.h"
#include "platform/app/Gesture.h"

namespace qf::test {

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options{}) {}

HeadlessWorld::HeadlessWorld(const Options& options) : step_(options.step) {
    const bool echo = options.echoLog;
    platform::SetLogSink([this](const platform::LogLine& line) { logs_.push_back(line); }, echo);
    engine_ = std::make_unique<platform::Engine>();
    engine_->SetRealtimeSource([this] { return realtime_; });
    clock_ =
        std::make_shared<platform::clock::ManualClock>(options.utcTicks, options.localOffsetTicks);
    platform::clock::SetCurrent(clock_);
    BaseFeatures::CommonExtensions::SetSeed(options.seed);

    std::string pattern = (std::filesystem::temp_directory_path() / "qf-test-XXXXXX").string();
    // On failure dataDir_ stays empty, which the destructor checks before deleting.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
}

HeadlessWorld::~HeadlessWorld() {
    // The engine goes first, while the manual clock and log sink are still in place. The sink
    // captures `this`, so it has to be removed before logs_ is destroyed.
    engine_.reset();
    platform::clock::ResetToSystem();
    platform::ResetLogSink();
    std::error_code ignored;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
}

void HeadlessWorld::BuildScene(const std::string& name, platform::SceneBuilder builder) {
    engine_->RegisterScene(name, std::move(builder));
    platform::AsyncOperationPtr op = engine_->LoadSceneAsync(name);
    StepUntil([&] { return op->IsDone(); }, 10);
}

void HeadlessWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Time moves before the step, so a read of the realtime source during the frame gets this
        // frame's time.
        realtime_ += step_;
        engine_->Step(step_);
    }
}

void HeadlessWorld::StepSeconds(float seconds) {
    // A small tolerance so 1.0 s at 1/60 is 60 frames, not 61.
    StepFrames(static_cast<int>(std::ceil(seconds / step_ - 1e-4)));
}

bool HeadlessWorld::Drag(std::string_view path, glm::vec2 offset, double seconds) {
    std::string error;
    std::optional<platform::app::PointerGesture> gesture =
        platform::app::PressOn(path, offset, seconds, error);
    if (!gesture) {
        ADD_FAILURE() << error;
        return false;
    }
    while (!gesture->Released()) {
        gesture->Feed(engine_->Time().unscaledTime);
        StepFrames(1);
    }
    return true;
}

bool HeadlessWorld::Tap(std::string_view path) {
    return Drag(path, {0, 0}, 0.0);
}

bool HeadlessWorld::Hold(std::string_view path, double seconds) {
    return Drag(path, {0, 0}, seconds);
}

bool HeadlessWorld::Logged(std::string_view fragment) const {
    return CountLogged(fragment) > 0;
}

int HeadlessWorld::CountLogged(std::string_view fragment) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds 1.
    for (const auto& line : logs_) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace qf::test
