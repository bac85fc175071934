// The tween driver's per-frame step (a linear move, a keyed move, a Bezier move) against a plain
// loop writing the same positions, the cost of making and playing one animation, and the heap
// allocations of a warm frame (goal: none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "framework/tweens/AnimationBehaviour.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/CountingAllocator.h"

namespace {

using BaseFeatures::AnimationBehaviour;
using BaseFeatures::AnimationExtensions;
constexpr double kFrame = 1.0 / 60.0;

struct Scene {
    platform::Engine engine;
    std::vector<platform::Transform*> transforms;
    AnimationBehaviour* driver = nullptr;

    explicit Scene(int n) {
        engine.SetRealtimeSource([] { return 0.0; });
        driver = AnimationBehaviour::CreateSingleton();
        transforms.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            transforms.push_back(&platform::GameObject::Create("mover")->transform());
        engine.Step(kFrame);  // the driver starts
    }
    static glm::vec3 From(int i) { return {static_cast<float>(i), 0, 0}; }
    static glm::vec3 To(int i) { return {static_cast<float>(i), 10, 5}; }
};

void Report(benchmark::State& state, int n, long allocations, long frames) {
    state.counters["per_anim"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

// Every size plays one animation per transform, made by `play`, and times the driver's frame.
template <typename Play>
void StepFrames(benchmark::State& state, Play&& play) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    for (int i = 0; i < n; ++i) play(*scene.transforms[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < 3; ++i) scene.engine.Step(kFrame);  // warm
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = qf::bench::Allocations();
        scene.driver->Update();
        allocations += qf::bench::Allocations() - before;
        ++frames;
    }
    Report(state, n, allocations, frames);
}

// A position move on the linear curve: the case BM_BaselineLerp mirrors.
void BM_TweenStep(benchmark::State& state) {
    StepFrames(state, [](platform::Transform& t, int i) {
        AnimationExtensions::DOMove(t, Scene::From(i), Scene::To(i))
            ->SetCurve(BaseFeatures::PresetCurves::Linear())
            .SetDuration(1e6f)
            .Play();
    });
}

// A keyed move through three nodes on the default ease.
void BM_TweenKeyedStep(benchmark::State& state) {
    StepFrames(state, [](platform::Transform& t, int i) {
        const glm::vec3 from = Scene::From(i), to = Scene::To(i);
        AnimationExtensions::DOMove(t, {{0, from}, {0.5f, (from + to) * 0.5f}, {1, to}})
            ->SetDuration(1e6f)
            .Play();
    });
}

// A move along a cubic Bezier curve on the linear curve.
void BM_TweenBezierStep(benchmark::State& state) {
    StepFrames(state, [](platform::Transform& t, int i) {
        const glm::vec3 from = Scene::From(i), to = Scene::To(i);
        AnimationExtensions::DOMoveBezier(t, {from, from + glm::vec3(0, 5, 0), to, to})
            ->SetCurve(BaseFeatures::PresetCurves::Linear())
            .SetDuration(1e6f)
            .Play();
    });
}

// The same positions written to the same transforms by a loop that knows nothing of tweens.
void BM_BaselineLerp(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    float elapsed = 0;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = qf::bench::Allocations();
        elapsed += static_cast<float>(kFrame) / 1e6f;
        for (int i = 0; i < n; ++i) {
            const glm::vec3 a = Scene::From(i), b = Scene::To(i);
            scene.transforms[static_cast<std::size_t>(i)]->SetPosition(a + (b - a) * elapsed);
        }
        benchmark::ClobberMemory();
        allocations += qf::bench::Allocations() - before;
        ++frames;
    }
    Report(state, n, allocations, frames);
}

// One whole-vector move made and played on each of the first `n` transforms.
void PlayBatch(Scene& scene, int n) {
    for (int i = 0; i < n; ++i) {
        AnimationExtensions::DOMove(*scene.transforms[static_cast<std::size_t>(i)], Scene::From(i),
                                    Scene::To(i))
            ->Play();
    }
}

// Making and playing one animation. Batches of 1,000 are timed by hand: pausing the library's
// timer reads the process clock, which costs more than what is measured here. The kills that
// empty the driver between batches are not timed; BM_TweenLifetime has the whole round.
void BM_TweenCreateAndPlay(benchmark::State& state) {
    constexpr int kBatch = 1000;
    Scene scene(kBatch);
    // One round first: a target's first animation adds its watch, and the driver's tables grow
    // to the batch. Neither comes again, so the count below is what a warm Play allocates.
    PlayBatch(scene, kBatch);
    scene.driver->KillAll();
    scene.driver->Update();
    long allocations = 0;
    for (auto _ : state) {
        const long before = qf::bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        PlayBatch(scene, kBatch);
        const auto stop = std::chrono::steady_clock::now();
        allocations += qf::bench::Allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        scene.driver->KillAll();
        scene.driver->Update();  // closes the holes the kills left
    }
    const double made = static_cast<double>(state.iterations()) * kBatch;
    state.counters["per_anim"] =
        benchmark::Counter(made, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_anim"] = static_cast<double>(allocations) / made;
}

// The whole life of one animation: made, played, killed and freed.
void BM_TweenLifetime(benchmark::State& state) {
    constexpr int kBatch = 1000;
    Scene scene(kBatch);
    for (auto _ : state) {
        PlayBatch(scene, kBatch);
        scene.driver->KillAll();
        scene.driver->Update();
    }
    state.counters["per_anim"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBatch,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TweenStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenKeyedStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenBezierStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineLerp)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenCreateAndPlay)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenLifetime)->Unit(benchmark::kMicrosecond);

// Prints the ratio of each step kind and size to the baseline of that size after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            perFrame_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const {
        for (const char* kind : {"BM_TweenStep/", "BM_TweenKeyedStep/", "BM_TweenBezierStep/"}) {
            const std::string prefix = kind;
            for (const auto& [name, tween] : perFrame_) {
                if (name.rfind(prefix, 0) != 0) continue;
                const std::string arg = name.substr(prefix.size());
                auto base = perFrame_.find("BM_BaselineLerp/" + arg);
                if (base == perFrame_.end() || base->second <= 0) continue;
                std::printf("%s/baseline at %s animations: %.2fx\n",
                            prefix.substr(3, prefix.size() - 4).c_str(), arg.c_str(),
                            tween / base->second);
            }
        }
    }

  private:
    std::map<std::string, double> perFrame_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Every scene announces its driver; only warnings and errors are worth seeing between rows.
    platform::SetLogSink(
        [](const platform::LogLine& line) {
            if (line.level != platform::LogLevel::Info)
                std::fprintf(stderr, "%s\n", line.text.c_str());
        },
        false);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
