// The animators' per-frame step: 200 figures, each with a looping clip of 12 keyed channels
// (four limbs × position, rotation and scale) and two events a pass, stepped at 60 frames a
// second. Reports the time per channel (goal: under 40 ns) and heap allocations per frame
// (goal: none once warm).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/CountingAllocator.h"

namespace {

using namespace platform::anim;
// Measures the animators alone and then inside a full engine frame, over the same kind of scene.
// One controller is built and handed to every figure of a crowd, which runs a few engine frames
// before any timing starts. Each benchmark then reads the global allocation counter on both sides
// of a step and reports the total per frame. The animator step receives no reference to the crowd,
// so the crowd has to stay alive for the whole timed loop.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLimbs = 4;
// Must equal the number of channels Controller adds, 4 limbs with 3 properties each, because the
// per-channel time is divided by it.
constexpr int kChannelsPerAnimator = kLimbs * 3;

// Takes the clip's events the way a game component would.
class Listener : public platform::Component {
  public:
    bool ReceiveMessage(std::string_view method, float argument) override {
        if (method != "Step") return false;
        // The two events carry 1 and -1, so the sum returns to its starting value after each full
        // pass and stays bounded however long the run.
        sum += argument;
        return true;
    }
    float sum = 0;
};

std::shared_ptr<const AnimatorController> Controller(Interpolation interpolation) {
    Clip walk{.name = "Walk", .length = 1.0f, .loop = true};
    for (int limb = 0; limb < kLimbs; ++limb) {
        // The path has to match the names Crowd gives the objects below each figure: "Main", then
        // "Limb0" to "Limb3".
        const std::string path = "Main/Limb" + std::to_string(limb);
        const float f = static_cast<float>(limb);
        // The first and last keys are equal, so the loop closes without a jump. Limb 2, for
        // example, starts at y = 2, reaches 2.1 at 0.5 s and is back at 2 at 1 s.
        walk.channels.push_back({.path = path,
                                 .property = Property::LocalPosition,
                                 .keys = {{0.0f, {0, f, 0}},
                                          {0.25f, {0.1f, f, 0.2f}},
                                          {0.5f, {0, f + 0.1f, 0}},
                                          {0.75f, {-0.1f, f, 0.2f}},
                                          {1.0f, {0, f, 0}}},
                                 .interpolation = interpolation});
        walk.channels.push_back(
            {.path = path,
             .property = Property::LocalEulerAngles,
             .keys = {{0.0f, {0, 0, -20}}, {0.5f, {10, 0, 20}}, {1.0f, {0, 0, -20}}},
             .interpolation = interpolation});
        walk.channels.push_back(
            {.path = path,
             .property = Property::LocalScale,
             .keys = {{0.0f, {1, 1, 1}}, {0.5f, {1, 1.1f, 1}}, {1.0f, {1, 1, 1}}},
             .interpolation = interpolation});
    }
    walk.events = {{0.25f, "Step", 1.0f}, {0.75f, "Step", -1.0f}};
    return AnimatorController::Build(
        {.name = "Figure",
         .triggers = {"Stop"},
         .layers = {{.defaultState = "Walk", .states = {{.name = "Walk", .clip = walk}}}}});
}

struct Crowd {
    platform::Engine engine;
    explicit Crowd(int figures, Interpolation interpolation) {
        // A constant clock gives the engine the same real time on every machine; frames advance by
        // the step passed in.
        engine.SetRealtimeSource([] { return 0.0; });
        const auto controller = Controller(interpolation);
        // With 200 figures, figure 50 starts at 50 / 200 = 0.25 of the cycle, so events of
        // different figures fall on different frames.
        for (int i = 0; i < figures; ++i) {
            auto* figure = platform::GameObject::Create("Figure" + std::to_string(i));
            auto* main = platform::GameObject::Create("Main", &figure->transform());
            for (int limb = 0; limb < kLimbs; ++limb)
                platform::GameObject::Create("Limb" + std::to_string(limb), &main->transform());
            figure->AddComponent<Listener>();
            auto* animator = figure->AddComponent<Animator>();
            animator->SetController(controller);
            // Spread over the cycle, as a crowd is.
            animator->Play("Walk", 0, static_cast<float>(i) / static_cast<float>(figures));
        }
        for (int i = 0; i < 3; ++i) engine.Step(kFrame);  // bound and warm
    }
};

void BM_AnimatorStep(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    const auto interpolation = static_cast<Interpolation>(state.range(1));
    Crowd crowd(figures, interpolation);
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        // Read inside the loop, so allocations made outside the step are not counted.
        const long before = qf::bench::Allocations();
        AnimatorSystem::StepAll(kFrame);
        allocations += qf::bench::Allocations() - before;
        ++frames;
    }
    // Rate and invert together turn channels per second into seconds per channel: 200 figures are
    // 2400 channels, so a 96 µs frame reads as 40 ns.
    state.counters["per_channel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * figures * kChannelsPerAnimator,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

// A whole engine frame with the same crowd, to see what the animators are of it.
void BM_EngineFrameWithCrowd(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    // Linear keys match the first case of BM_AnimatorStep, which makes the two times comparable at
    // 200 figures.
    Crowd crowd(figures, Interpolation::Linear);
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = qf::bench::Allocations();
        crowd.engine.Step(kFrame);
        allocations += qf::bench::Allocations() - before;
        ++frames;
    }
    // With no frames run, the divisor becomes 1 and the counter reads 0.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

// The order of the arguments must follow state.range: figures first, then the interpolation as an
// integer.
BENCHMARK(BM_AnimatorStep)
    ->ArgNames({"animators", "interp"})
    ->Args({200, static_cast<int>(Interpolation::Linear)})
    ->Args({200, static_cast<int>(Interpolation::Curve)})
    ->Args({2000, static_cast<int>(Interpolation::Linear)})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameWithCrowd)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stays outside the unnamed namespace because it defines the program's main.
BENCHMARK_MAIN();
