// One frame over N active components: the per-component cost of the update dispatch, and the
// heap allocations a warm frame makes (goal: none).
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/CountingAllocator.h"

namespace {
class Ticker : public platform::Component {
  public:
    void Update() override { ++ticks; }
    long ticks = 0;
};
}  // namespace

static void BM_FrameUpdateDispatch(benchmark::State& state) {
    platform::Engine engine;
    engine.SetRealtimeSource([] { return 0.0; });
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) platform::GameObject::Create("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);  // warm: Start has run, lists are sized

    const long before = qf::bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        ++frames;
    }
    const long allocations = qf::bench::Allocations() - before;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameUpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
