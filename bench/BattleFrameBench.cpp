// One battle frame as the player sees it: an arena at its first placement, the crowd on its stand
// woken by the intro, the enemy of the first stage, the player's hands holding a gun and a sword,
// and the battle HUD over them, drawn by the GL renderer with Mesa's software rasterizer into a
// hidden 1080 × 1920 window and timed per Step + render + swap (goal: under 8 ms), with heap
// allocations, text layouts and draw calls per frame. One case per arena, and the rooftop once more
// with the hurt glitch running (the post pass). Without a display the program runs itself again
// under Xvfb.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

#include "combat/FastGlitch.h"
#include "content/arenas/Arenas.h"
#include "content/arenas/Crowd.h"
#include "content/arenas/StickmanController.h"
#include "content/art/ArtAssets.h"
#include "content/fighters/EnemyRig.h"
#include "content/fighters/PlayerRig.h"
#include "content/fighters/WeaponModels.h"
#include "framework/extensions/CommonExtensions.h"
#include "platform/app/Viewport.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameplayHud.h"
#include "support/CountingAllocator.h"
#include "support/GlWindow.h"
#include "support/XvfbRerun.h"

namespace {

namespace Arenas = QuorvaneFighter::Content::Arenas;
namespace Fighters = QuorvaneFighter::Content::Fighters;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr double kFrame = 1.0 / 60.0;
// The HUD fades in over half a second and the crowd wakes at once; two seconds are steady.
constexpr int kWarmFrames = 120;
constexpr const char* kScene = "BattleFrame";
constexpr const char* kXvfbChildFlag = "QF_BATTLE_BENCH_UNDER_XVFB";

platform::render::Viewport Drawable(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return platform::app::FitViewport(width, height);
}

// The fight's scenery and fighters with the builders the battle uses.
void BuildBattle(int arena, bool glitch) {
    platform::GameObject* map = Arenas::BuildArena(arena, nullptr);
    map->transform().SetPosition(
        Arenas::ArenaInfos()[static_cast<std::size_t>(arena)].positions[0]);
    for (const Arenas::CrowdFigure& f : Arenas::BuildCrowd(nullptr)) f.controller->Intro();

    const Fighters::PlayerRig player =
        Fighters::BuildPlayerRig(nullptr, {0, Fighters::kPlayerEyeHeight - 0.1f, 0});
    Fighters::BuildWeaponModel("weapon_Gun001", player.containerGunLeft);
    Fighters::BuildWeaponModel("weapon_Sword001", player.containerSwordRight);
    if (glitch) FastGlitch::AddTo(*player.camera)->SetEnabled(true);

    platform::GameObject* enemies = platform::GameObject::Create("Enemies");
    Fighters::BuildEnemy(0, &enemies->transform(), {0, 0, 3.2f}).holder->SetActive(true);

    platform::GameObject* hud = platform::ui::NewUiObject("CanvasGamePlay", nullptr);
    hud->AddComponent<platform::ui::Canvas>();
    hud->AddComponent<platform::ui::GraphicRaycaster>();
    hud->SetActive(false);
    QuorvaneFighter::Scenes::BuildGameplayHud(hud->transform());
    hud->SetActive(true);
}

struct Battle {
    platform::Engine engine;
    platform::render::DrawList overlay;
    double clock = 0;

    Battle(int arena, bool glitch) {
        platform::audio::AudioSystem::Instance().UseNullDevice();
        engine.SetRealtimeSource([this] { return clock; });
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
        QuorvaneFighter::Content::RegisterArt();
        BaseFeatures::CommonExtensions::SetSeed(7);
        engine.RegisterScene(kScene, [arena, glitch] { BuildBattle(arena, glitch); });
        engine.LoadSceneAsync(kScene);
    }

    void Frame(platform::render::Renderer& renderer, const platform::render::Viewport& viewport) {
        clock += kFrame;
        engine.Step(kFrame);
        overlay.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(overlay);
        renderer.RenderFrame(viewport, overlay);
    }
};

void BM_BattleFrameSoftwareGl(benchmark::State& state) {
    const int arena = static_cast<int>(state.range(0));
    const bool glitch = state.range(1) != 0;
    qf::bench::GlWindow gl("battle bench", kWidth, kHeight);
    if (!gl.Ok()) {
        state.SkipWithError("no display or GL 3.3 context: run under xvfb-run");
        return;
    }
    const platform::render::Viewport viewport = Drawable(gl.window);
    platform::render::Screen::SetSize(viewport.width, viewport.height);
    Battle battle(arena, glitch);
    platform::render::GlRenderer renderer;
    const auto frame = [&] {
        battle.Frame(renderer, viewport);
        SDL_GL_SwapWindow(gl.window);
        // The frame counts once the rasterizer has finished it.
        glFinish();
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    if (battle.engine.ActiveScene().Name() != kScene) {
        state.SkipWithError("the battle scene was not built within the warm-up");
        return;
    }
    long layouts = 0;
    const long before = qf::bench::Allocations();
    for (auto _ : state) {
        frame();
        layouts += platform::ui::UiSystem::Instance().LastFrameStats().textLayouts;
    }
    const double allocations = static_cast<double>(qf::bench::Allocations() - before);
    state.counters["text_layouts_per_frame"] =
        benchmark::Counter(static_cast<double>(layouts), benchmark::Counter::kAvgIterations);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = renderer.DrawCalls();
    state.counters["drawable_w"] = viewport.width;
    state.counters["drawable_h"] = viewport.height;
    state.SetLabel(std::string(Arenas::ArenaInfos()[static_cast<std::size_t>(arena)].name) +
                   (glitch ? " + glitch" : ""));
}
BENCHMARK(BM_BattleFrameSoftwareGl)
    ->ArgNames({"arena", "glitch"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qf::bench::NeedsXvfb(kXvfbChildFlag)) {
        return qf::bench::RerunUnderXvfb("bench_battle_frame", kXvfbChildFlag, argc, argv);
    }
    // The number is about the software rasterizer, whatever GPU the desktop has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
