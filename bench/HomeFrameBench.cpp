// One steady home frame as the player sees it: "Main" built the way the game builds it (services,
// a profile in a temporary folder, the scene), drawn by the GL renderer with Mesa's software
// rasterizer into a hidden 1080 × 1920 window, timed per frame of the game's loop (Step, the
// swap of the frame before, drawing; goal: under 8 ms), with its heap allocations per frame. The
// player is a returning one; one case is the very first start, with the guide's dimmed screen over
// the home. Without a display the program runs itself again under Xvfb and says so.
#include <benchmark/benchmark.h>

#include <string>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/render/GlRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiSystem.h"
#include "support/GlWindow.h"
#include "support/MainRun.h"
#include "support/TimedFrames.h"
#include "support/XvfbRerun.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// The home fades in over about a second; a frame is steady once the UI shapes no new text.
constexpr int kMinWarmFrames = 180;
constexpr int kMaxWarmFrames = 600;
constexpr int kQuietFramesNeeded = 30;
constexpr const char* kXvfbChildFlag = "QF_HOME_BENCH_UNDER_XVFB";

void BM_HomeFrameSoftwareGl(benchmark::State& state) {
    qf::bench::GlWindow gl("home bench", kWidth, kHeight);
    if (!gl.Ok()) {
        state.SkipWithError("no display or GL 3.3 context: run under xvfb-run");
        return;
    }
    const platform::render::Viewport viewport = qf::bench::GameViewport(gl.window);
    platform::render::Screen::SetSize(viewport.width, viewport.height);
    qf::bench::TemporaryDataDir dataDir;
    if (dataDir.path.empty()) {
        state.SkipWithError("no temporary folder for the profile");
        return;
    }
    {
        const bool firstStart = state.range(0) != 0;
        if (!firstStart && !qf::bench::SeedReturningPlayer(dataDir.path)) {
            state.SkipWithError("the profile could not be written");
            return;
        }
        qf::bench::MainRun home(dataDir.path);
        platform::render::GlRenderer renderer;
        // A frame counts once the rasterizer has finished the frame before, which the game's
        // loop then shows: the period of the game's frames.
        const auto frame = [&] {
            home.Frame(renderer, viewport, [&] {
                SDL_GL_SwapWindow(gl.window);
                glFinish();
            });
        };
        int warm = 0, quiet = 0;
        for (; warm < kMaxWarmFrames; ++warm) {
            frame();
            const bool shaped = platform::ui::UiSystem::Instance().LastFrameStats().textLayouts > 0;
            quiet = home.built && !shaped ? quiet + 1 : 0;
            if (warm >= kMinWarmFrames && quiet >= kQuietFramesNeeded) break;
        }
        if (!home.built) {
            state.SkipWithError("\"Main\" was not built within the warm-up");
            return;
        }
        qf::bench::TimeFrames(state, frame, renderer, viewport);
        state.counters["warm_frames"] = warm;
        state.SetLabel(firstStart ? "first start, with the guide" : "returning player");
    }
}
BENCHMARK(BM_HomeFrameSoftwareGl)
    ->ArgName("first")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return qf::bench::SoftwareGlBenchmarkMain("bench_home", kXvfbChildFlag, argc, argv);
}
