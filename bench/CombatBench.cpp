// A whole battle of the test arena simulated headless as fast as it runs: the bot plays the
// player's controls against one enemy until the victory popup or the game-over popup opens.
// "x_realtime" is simulated game seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "combat/support/BattleBot.h"

namespace {

using qf::test::BattleBot;
using qf::test::HeadlessWorld;
using qf::test::TestArena;
using Id = TestArena::ItemIdentifier;

void BM_HeadlessBattle(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        HeadlessWorld world(HeadlessWorld::Options{.seed = seed});
        BaseFeatures::CommonExtensions::SetSeed(seed);
        TestArena arena(world);
        arena.Equip(Id::Gun005, Id::Sword001);
        arena.PassTutorial();
        const auto start = std::chrono::steady_clock::now();
        const qf::test::BattleOutcome out = BattleBot(world, arena).Play();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += out.frames * world.Step();
        benchmark::DoNotOptimize(out.hash);
        ++seed;
    }
    state.counters["x_realtime"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["game_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
