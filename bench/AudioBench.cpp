// The sound path's hot calls: PlaySound with a warm pool (spawn, route, play, return), and one
// frame's end checks with 32 one-shots playing, with the heap allocations each makes once warm
// (goal: none).
#include <benchmark/benchmark.h>

#include "content/audio/AudioAssets.h"
#include "framework/audio/AudioManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "support/CountingAllocator.h"

namespace {
std::shared_ptr<platform::audio::AudioClip> Clip(float seconds) {
    return std::make_shared<platform::audio::AudioClip>(
        "bench", 22050, 1,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 1000));
}

// An engine with the null device, the game's mixer and the manager, past its first frames.
struct AudioRig {
    AudioRig() {
        using BaseFeatures::AudioManager;
        engine.SetRealtimeSource([] { return 0.0; });
        platform::audio::AudioSystem::Instance().UseNullDevice();
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        catalogue.AddGenerated(AudioManager::MIXER_ADDRESS,
                               [] { return QuorvaneFighter::Content::MakeGameMixer(); });
        AudioManager::Initialize();
        for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);
    }
    BaseFeatures::AudioManager& Manager() { return *BaseFeatures::AudioManager::Instance(); }
    platform::Engine engine;
};

void Report(benchmark::State& state, long allocations, double calls) {
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
}
}  // namespace

static void BM_PlaySoundWarmPool(benchmark::State& state) {
    AudioRig rig;
    auto clip = Clip(0.5f);
    // Warm: the source exists, has started (a source enabled and disabled within one frame
    // never starts, so it would queue a start on every play), its voice is made and the
    // end-check list has room.
    BaseFeatures::Audio* warm = rig.Manager().PlaySound(clip, 1.0f);
    rig.engine.Step(1.0 / 60.0);
    warm->Stop();
    rig.engine.Step(1.0 / 60.0);

    long allocations = 0;
    for (auto _ : state) {
        const long before = qf::bench::Allocations();
        BaseFeatures::Audio* audio = rig.Manager().PlaySound(clip, 1.0f);
        benchmark::DoNotOptimize(audio);
        audio->Stop();
        rig.Manager().Update();  // the end check that unsubscribes it
        allocations += qf::bench::Allocations() - before;
    }
    Report(state, allocations, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlaySoundWarmPool)->Unit(benchmark::kNanosecond);

static void BM_EndChecksWith32Playing(benchmark::State& state) {
    AudioRig rig;
    auto clip = Clip(3600.0f);  // still playing when the run ends
    for (int i = 0; i < 32; ++i) rig.Manager().PlaySound(clip, 1.0f);
    rig.engine.Step(1.0 / 60.0);

    long allocations = 0;
    for (auto _ : state) {
        const long before = qf::bench::Allocations();
        rig.Manager().Update();
        allocations += qf::bench::Allocations() - before;
    }
    Report(state, allocations, static_cast<double>(state.iterations()));
    state.counters["checks"] = static_cast<double>(rig.Manager().AudioUpdateCount());
}
BENCHMARK(BM_EndChecksWith32Playing)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
