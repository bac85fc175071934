// What the procedural art costs: registering every piece (paid at start-up), drawing the item
// icons (paid when the item files load at start-up) and drawing everything (what a gallery or a
// full tour of the screens pays, spread over first loads).
#include <benchmark/benchmark.h>

#include "content/art/ArtAssets.h"
#include "content/art/ItemIcons.h"
#include "content/art/SpinDial.h"
#include "platform/core/EnumTraits.h"

namespace {

using namespace QuorvaneFighter::Content;

void BM_RegisterArt(benchmark::State& state) {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    for (auto _ : state) {
        catalogue.Clear();
        RegisterArt();
    }
    catalogue.Clear();
}
BENCHMARK(BM_RegisterArt)->Unit(benchmark::kMicrosecond);

void BM_DrawItemIcons(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& item : platform::EnumTraits<ItemIdentifier>::members)
            benchmark::DoNotOptimize(DrawItemIcon(item.value));
    }
}
BENCHMARK(BM_DrawItemIcons)->Unit(benchmark::kMillisecond);

void BM_DrawSpinDial(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DrawSpinDial());
}
BENCHMARK(BM_DrawSpinDial)->Unit(benchmark::kMillisecond);

void BM_DrawEveryPiece(benchmark::State& state) {
    const std::vector<ArtPiece> pieces = ArtPieces();
    for (auto _ : state) {
        for (const ArtPiece& piece : pieces) benchmark::DoNotOptimize(piece.draw());
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
}
BENCHMARK(BM_DrawEveryPiece)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
