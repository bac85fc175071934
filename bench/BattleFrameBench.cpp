// One battle frame as the player sees it: "Main" built the way the game builds it (services, a
// profile in a temporary folder, the scene), the battle started through the screen controller's
// battle entry and its intro played out, then frames of the fight (the arena of the case, its
// crowd, the first stage's enemy at work, the player's bare hands, the HUD) drawn by the GL
// renderer with Mesa's software rasterizer into a hidden 1080 × 1920 window and timed per frame
// of the game's loop (Step, the swap of the frame before, drawing; goal: under 8 ms), with heap
// allocations, text layouts and draw calls per frame. The player takes no damage while it is timed,
// so every frame is the same fight; one case runs the hurt glitch all along (the post pass). The
// player is a returning one, past the guide; one case is the very first battle, with the guide's
// dimmed screen over it. Without a display the program runs itself again under Xvfb.
#include <benchmark/benchmark.h>

#include <string>

#include <SDL.h>
#include <epoxy/gl.h>

#include "combat/DebugAnimationFlag.h"
#include "combat/FastGlitch.h"
#include "combat/GameplayController.h"
#include "combat/MapHolder.h"
#include "content/arenas/Arenas.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screen.h"
#include "screens/FadePanel.h"
#include "screens/UIController.h"
#include "support/GlWindow.h"
#include "support/MainRun.h"
#include "support/TimedFrames.h"
#include "support/XvfbRerun.h"

namespace {

namespace Arenas = QuorvaneFighter::Content::Arenas;
using QuorvaneFighter::Scripts::Gameplay::DebugAnimationFlag;
using QuorvaneFighter::Scripts::Gameplay::GameplayController;
using QuorvaneFighter::Scripts::Gameplay::MapHolder;
using QuorvaneFighter::Scripts::UI::UIController;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// The home fades in over about a second; the intro turns for 1.5 s and the HUD fades in after.
constexpr int kMaxHomeFrames = 600;
constexpr int kFightWarmFrames = 180;
constexpr const char* kXvfbChildFlag = "QF_BATTLE_BENCH_UNDER_XVFB";

// The arena rotation's head is the arena of the next battle.
void PutArenaFirst(int arena) {
    platform::prefs::Prefs::SetString(
        MapHolder::PREF_MAP_OPTIONS,
        "[{\"IndexMap\":" + std::to_string(arena) + ",\"IndexPosition\":0}]");
}

bool HomeTakesTaps() {
    const UIController* ui = UIController::Singleton();
    return ui && ui->CanvasHome && ui->CanvasHome->TakesTouches();
}

void BM_BattleFrameSoftwareGl(benchmark::State& state) {
    const int arena = static_cast<int>(state.range(0));
    const bool glitch = state.range(1) != 0;
    const bool firstBattle = state.range(2) != 0;
    qf::bench::GlWindow gl("battle bench", kWidth, kHeight);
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
        if (!firstBattle && !qf::bench::SeedReturningPlayer(dataDir.path)) {
            state.SkipWithError("the profile could not be written");
            return;
        }
        qf::bench::MainRun main(dataDir.path, [arena] { PutArenaFirst(arena); });
        platform::render::GlRenderer renderer;
        // A frame counts once the rasterizer has finished the frame before, which the game's
        // loop then shows: the period of the game's frames.
        const auto frame = [&] {
            main.Frame(renderer, viewport, [&] {
                SDL_GL_SwapWindow(gl.window);
                glFinish();
            });
        };
        for (int i = 0; i < kMaxHomeFrames && !(main.built && HomeTakesTaps()); ++i) frame();
        if (!HomeTakesTaps()) {
            state.SkipWithError("the home did not come up within the warm-up");
            return;
        }
        UIController::Singleton()->OnBattle();
        for (int i = 0; i < kFightWarmFrames; ++i) frame();
        const GameplayController* match = GameplayController::Singleton();
        if (!match || !match->IsIntroDeployed() || match->IsBattleOver()) {
            state.SkipWithError("the battle did not start");
            return;
        }
        DebugAnimationFlag::IsDebug = true;
        if (glitch) {
            if (platform::render::Camera* camera = platform::render::Camera::Main())
                FastGlitch::AddTo(*camera)->SetEnabled(true);
        }
        frame();

        qf::bench::TimeFrames(state, frame, renderer, viewport);
        DebugAnimationFlag::IsDebug = false;
        state.SetLabel(std::string(Arenas::ArenaInfos()[static_cast<std::size_t>(arena)].name) +
                       (glitch ? " + glitch" : "") + (firstBattle ? " + guide" : ""));
    }
}
BENCHMARK(BM_BattleFrameSoftwareGl)
    ->ArgNames({"arena", "glitch", "first"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({2, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return qf::bench::SoftwareGlBenchmarkMain("bench_battle_frame", kXvfbChildFlag, argc, argv);
}
