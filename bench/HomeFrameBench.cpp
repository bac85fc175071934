// One steady home frame as the player sees it: "Main" built the way the game builds it (services,
// a profile in a temporary folder, the scene), drawn by the GL renderer with Mesa's software
// rasterizer into a hidden 1080 × 1920 window, timed per Step + render + swap (goal: under 8 ms),
// with its heap allocations per frame. Without a display the program runs itself again under
// Xvfb and says so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <epoxy/gl.h>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "platform/app/Viewport.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainScene.h"
#include "shell/Services.h"
#include "support/CountingAllocator.h"
#include "support/GlWindow.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr double kFrame = 1.0 / 60.0;
// The home fades in over about a second; a frame is steady once the UI shapes no new text.
constexpr int kMinWarmFrames = 180;
constexpr int kMaxWarmFrames = 600;
constexpr int kQuietFramesNeeded = 30;
constexpr const char* kXvfbChildFlag = "QF_HOME_BENCH_UNDER_XVFB";

// The drawable's game viewport, as the windowed runner fits it.
platform::render::Viewport Drawable(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return platform::app::FitViewport(width, height);
}

// A fresh data folder for the profile, removed with the case.
struct TemporaryDataDir {
    std::filesystem::path path;
    TemporaryDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qf-home-bench-XXXXXX");
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryDataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TemporaryDataDir(const TemporaryDataDir&) = delete;
    TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
};

// The home program's start without its runner: services, the profile and "Main".
struct Home {
    platform::Engine engine;
    platform::render::DrawList overlay;
    double clock = 0;
    bool built = false;

    explicit Home(const std::filesystem::path& dataDir) {
        platform::audio::AudioSystem::Instance().UseNullDevice();
        engine.SetRealtimeSource([this] { return clock; });
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
        QuorvaneFighter::Content::RegisterArt();
        QuorvaneFighter::Content::RegisterAudioAssets();
        RegisterMainScene(engine);
        const QuorvaneFighter::Shell::StartupSettings settings{dataDir};
        QuorvaneFighter::Shell::StartServices(settings);
        QuorvaneFighter::Shell::AddAdsManager(settings);
        loaded_ = engine.sceneLoaded.Subscribe([this](const std::string& name) {
            if (name == QuorvaneFighter::Scenes::kMainScene) built = true;
        });
        engine.LoadSceneAsync(QuorvaneFighter::Scenes::kMainScene);
    }
    ~Home() { QuorvaneFighter::Shell::StopServices(); }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    void Frame(platform::render::Renderer& renderer, const platform::render::Viewport& viewport) {
        clock += kFrame;
        engine.Step(kFrame);
        overlay.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(overlay);
        renderer.RenderFrame(viewport, overlay);
    }

  private:
    platform::Subscription loaded_;
};

void BM_HomeFrameSoftwareGl(benchmark::State& state) {
    qf::bench::GlWindow gl("home bench", kWidth, kHeight);
    if (!gl.Ok()) {
        state.SkipWithError("no display or GL 3.3 context: run under xvfb-run");
        return;
    }
    const platform::render::Viewport viewport = Drawable(gl.window);
    platform::render::Screen::SetSize(viewport.width, viewport.height);
    TemporaryDataDir dataDir;
    if (dataDir.path.empty()) {
        state.SkipWithError("no temporary folder for the profile");
        return;
    }
    {
        Home home(dataDir.path);
        platform::render::GlRenderer renderer;
        const auto frame = [&] {
            home.Frame(renderer, viewport);
            SDL_GL_SwapWindow(gl.window);
            // The frame counts once the rasterizer has finished it.
            glFinish();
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
        long layouts = 0;
        const long before = qf::bench::Allocations();
        for (auto _ : state) {
            frame();
            layouts += platform::ui::UiSystem::Instance().LastFrameStats().textLayouts;
        }
        const double allocations = static_cast<double>(qf::bench::Allocations() - before);
        state.counters["allocations_per_frame"] =
            benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
        state.counters["text_layouts_per_frame"] =
            benchmark::Counter(static_cast<double>(layouts), benchmark::Counter::kAvgIterations);
        state.counters["draw_calls"] = renderer.DrawCalls();
        state.counters["warm_frames"] = warm;
        state.counters["drawable_w"] = viewport.width;
        state.counters["drawable_h"] = viewport.height;
    }
}
BENCHMARK(BM_HomeFrameSoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

// Without a display the program runs again under Xvfb, with the same arguments.
int RerunUnderXvfb(int argc, char** argv) {
    std::fprintf(stderr, "bench_home: no display, running again under xvfb-run\n");
    std::string command = std::string(kXvfbChildFlag) +
                          "=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x2000x24\"";
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    for (int i = 0; i < argc; ++i) {
        std::string quoted = "'";
        for (const char c : std::string(i == 0 && !ec ? self.c_str() : argv[i]))
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " " + quoted + "'";
    }
    const int status = std::system(command.c_str());
    return status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv(kXvfbChildFlag)) return RerunUnderXvfb(argc, argv);
    // The number is about the software rasterizer, whatever GPU the desktop has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
