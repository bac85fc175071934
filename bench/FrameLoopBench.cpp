// One frame over N active components: the per-component cost of the update dispatch, and the
// heap allocations a warm frame makes (goal: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
std::atomic<long> g_allocations{0};

class Ticker : public platform::Component {
  public:
    void Update() override { ++ticks; }
    long ticks = 0;
};
}  // namespace

// A counting allocator: malloc underneath, so the frees below match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

static void BM_FrameUpdateDispatch(benchmark::State& state) {
    platform::Engine engine;
    engine.SetRealtimeSource([] { return 0.0; });
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) platform::GameObject::Create("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);  // warm: Start has run, lists are sized

    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        ++frames;
    }
    const long allocations = g_allocations.load() - before;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameUpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
