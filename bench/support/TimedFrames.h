#pragma once
// The timed loop of a whole-frame benchmark: one frame per iteration, then its counters per
// frame (heap allocations, text layouts, CPU time of every thread) and the renderer's draw
// calls and drawable size.
#include <benchmark/benchmark.h>

#include "platform/render/GlRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "support/CountingAllocator.h"
#include "support/ProcessCpu.h"

namespace qf::bench {

template <typename Frame>
void TimeFrames(benchmark::State& state, Frame&& frame,
                const platform::render::GlRenderer& renderer,
                const platform::render::Viewport& viewport) {
    long layouts = 0;
    const long allocationsBefore = Allocations();
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        frame();
        layouts += platform::ui::UiSystem::Instance().LastFrameStats().textLayouts;
    }
    // Read before the counters are set: setting one allocates.
    const double cpu = ProcessCpuMilliseconds() - cpuBefore;
    const auto allocations = static_cast<double>(Allocations() - allocationsBefore);
    const auto perFrame = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["all_threads_cpu_ms"] = perFrame(cpu);
    state.counters["allocations_per_frame"] = perFrame(allocations);
    state.counters["text_layouts_per_frame"] = perFrame(static_cast<double>(layouts));
    state.counters["draw_calls"] = renderer.DrawCalls();
    state.counters["drawable_w"] = viewport.width;
    state.counters["drawable_h"] = viewport.height;
}

}  // namespace qf::bench
