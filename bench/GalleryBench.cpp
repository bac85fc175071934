// The gallery frame: CPU per frame headless (step, layout, draw list, null renderer), and per
// frame drawn by the GL renderer with Mesa's software rasterizer at 540 × 960 and 1080 × 1920
// (goal: under 8 ms at 1080 × 1920), with the text layouts a steady frame does (goal: none) and,
// headless, its heap allocations.
// The drawn cases need a display: run under `xvfb-run -a -s "-screen 0 1200x2000x24"`.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <epoxy/gl.h>

#include "content/gallery/Gallery.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiSystem.h"
#include "support/CountingAllocator.h"
#include "support/GlWindow.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 30;

struct GalleryScene {
    platform::Engine engine;
    platform::render::DrawList overlay;
    double clock = 0;

    GalleryScene(int width, int height) {
        platform::render::Screen::SetSize(width, height);
        engine.SetRealtimeSource([this] { return clock; });
        QuorvaneFighter::Content::RegisterGallery(engine);
        engine.LoadSceneAsync(QuorvaneFighter::Content::kGalleryScene);
    }
    void Frame(platform::render::Renderer& renderer, const platform::render::Viewport& viewport) {
        clock += kFrame;
        engine.Step(kFrame);
        overlay.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(overlay);
        renderer.RenderFrame(viewport, overlay);
    }
};

void ReportLayouts(benchmark::State& state, long layouts) {
    state.counters["text_layouts_per_frame"] =
        benchmark::Counter(static_cast<double>(layouts), benchmark::Counter::kAvgIterations);
}

void BM_GalleryFrameHeadless(benchmark::State& state) {
    GalleryScene scene(540, 960);
    platform::render::NullRenderer renderer;
    const platform::render::Viewport viewport{0, 0, 540, 960};
    for (int i = 0; i < kWarmFrames; ++i) scene.Frame(renderer, viewport);
    long layouts = 0;
    const long before = qf::bench::Allocations();
    for (auto _ : state) {
        scene.Frame(renderer, viewport);
        layouts += platform::ui::UiSystem::Instance().LastFrameStats().textLayouts;
        benchmark::DoNotOptimize(scene.overlay.Indices().data());
    }
    ReportLayouts(state, layouts);
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(qf::bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GalleryFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_GalleryFrameSoftwareGl(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    qf::bench::GlWindow gl("gallery bench", width, height);
    if (!gl.Ok()) {
        state.SkipWithError("no display or GL 3.3 context: run under xvfb-run");
        return;
    }
    {
        GalleryScene scene(width, height);
        platform::render::GlRenderer renderer;
        const platform::render::Viewport viewport{0, 0, width, height};
        for (int i = 0; i < kWarmFrames; ++i) scene.Frame(renderer, viewport);
        glFinish();
        long layouts = 0;
        for (auto _ : state) {
            scene.Frame(renderer, viewport);
            // The frame counts once the rasterizer has finished it.
            glFinish();
            layouts += platform::ui::UiSystem::Instance().LastFrameStats().textLayouts;
        }
        ReportLayouts(state, layouts);
        state.counters["draw_calls"] = renderer.DrawCalls();
    }
}
BENCHMARK(BM_GalleryFrameSoftwareGl)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
