#include "platform/app/WindowedRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "platform/app/BackgroundPause.h"
#include "platform/app/FramePacing.h"
#include "platform/app/GlDriverWarmUp.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Screenshot.h"
#include "platform/app/ScriptedRun.h"
#include "platform/app/SdlEvents.h"
#include "platform/app/StartClock.h"
#include "platform/app/Viewport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/UiSystem.h"

namespace platform::app {
namespace {

constexpr double kScreenshotStep = 1.0 / 60.0;

void NoDisplay(const LaunchOptions& options, const char* what) {
    const char* program = options.programName.c_str();
    std::fprintf(stderr,
                 "%s: cannot open a window (%s: %s).\n"
                 "Run it without a window instead, for example:\n"
                 "  %s --headless --quit-after 10\n"
                 "or under a virtual display: xvfb-run -a %s\n",
                 program, what, SDL_GetError(), program, program);
}

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;
    ~Sdl() {
        if (imgui) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

int DisplayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

WindowGeometry Measure(SDL_Window* window) {
    WindowGeometry g;
    SDL_GetWindowSize(window, &g.windowWidth, &g.windowHeight);
    SDL_GL_GetDrawableSize(window, &g.drawableWidth, &g.drawableHeight);
    g.viewport = FitViewport(g.drawableWidth, g.drawableHeight);
    render::Screen::SetSize(g.viewport.width, g.viewport.height);
    // A high-density display gives more pixels per window point.
    render::Screen::SetDpi(96.0f * static_cast<float>(g.drawableWidth) /
                           static_cast<float>(std::max(g.windowWidth, 1)));
    return g;
}

// A press or typing meant for an open debug panel must not also reach the game under it.
// Releases always go through, so nothing stays held.
bool TakenByDebugPanel(const SDL_Event& e) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return io.WantTextInput;
        default:
            return false;
    }
}

void DrawGui(const WindowGeometry& g) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float toPoints = static_cast<float>(g.windowWidth) / static_cast<float>(g.drawableWidth);
    const float left = static_cast<float>(g.viewport.x) * toPoints;
    for (const ui::GuiLabel& label : ui::Gui::Labels()) {
        const Color c = label.style.textColor;
        draw->AddText(ImGui::GetFont(), static_cast<float>(label.style.fontSize) * toPoints,
                      ImVec2(left + label.rect.x * toPoints, label.rect.y * toPoints),
                      ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)),
                      label.text.c_str());
    }
    for (const auto& panel : ui::Gui::Panels()) panel();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// The game's viewport as drawn this frame, before the swap.
bool SaveFrame(const std::filesystem::path& file, const WindowGeometry& g) {
    const RgbaImage frame =
        ReadBackBuffer(g.viewport.x, g.viewport.y, g.viewport.width, g.viewport.height);
    if (!WritePng(file, frame)) return false;
    Debug::Log("Screenshot written to " + file.string());
    return true;
}

}  // namespace

int RunWindowed(const LaunchOptions& options, const std::function<void()>& boot,
                GlDriverWarmUp* warmUp) {
    InstallStopSignals();
    ScriptedRun scripted;
    if (!scripted.Prepare(options, Engine::Current(), true)) return 2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        NoDisplay(options, "no video device");
        return 1;
    }
    Sdl sdl;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing draws with a stencil; without one the software rasterizer's depth test has no
    // stencil bits to carry along.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // Touch and mouse stay apart: synthetic events are ignored on both sides.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    WindowSize size = options.window.value_or(WindowSize{});
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the screen's size and place from the start: without a window manager nobody
        // else would stretch the window, and SDL would report the screen's size for a window
        // that covers only a corner of it.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) == 0) {
            size = WindowSize{bounds.w, bounds.h};
            x = bounds.x;
            y = bounds.y;
            flags |= SDL_WINDOW_BORDERLESS;
        }
    }
    sdl.window = SDL_CreateWindow(options.title.c_str(), x, y, size.width, size.height, flags);
    if (!sdl.window) {
        NoDisplay(options, "no window");
        return 1;
    }
    sdl.context = SDL_GL_CreateContext(sdl.window);
    if (!sdl.context) {
        NoDisplay(options, "no OpenGL 3.3 context");
        return 1;
    }
    SDL_GL_MakeCurrent(sdl.window, sdl.context);
    if (warmUp) warmUp->Release();
    const bool screenshotRun = options.screenshot.has_value();
    // Screenshots are taken on a fixed step, as fast as possible, so the photo is repeatable.
    const bool vsyncAvailable = !screenshotRun && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsyncAvailable) SDL_GL_SetSwapInterval(0);
    int swapInterval = vsyncAvailable ? 1 : 0;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(sdl.window, sdl.context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    sdl.imgui = true;

    std::unique_ptr<render::GlRenderer> renderer = std::make_unique<render::GlRenderer>();
    WindowGeometry geometry = Measure(sdl.window);
    Engine& engine = Engine::Current();
    // Ambient light and fog belong to a scene: the next scene starts from the defaults.
    Subscription sceneLighting = engine.sceneUnloaded.Subscribe(
        [](const std::string&) { render::RenderSettings::Current() = render::RenderSettings{}; });
    if (boot) boot();
    // SDL starts with text entry on; it stays off until a field or a debug panel takes typing.
    SDL_StopTextInput();

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto nextFrame = last;
    int exitCode = 0;
    render::DrawList overlay;
    BackgroundPause background;
    // The first frame that shows a scene: the frame in which the first one was built is drawn
    // before it existed.
    bool sceneBuilt = false;
    bool firstSceneShown = false;
    Subscription firstScene =
        engine.sceneLoaded.Subscribe([&sceneBuilt](const std::string&) { sceneBuilt = true; });
    // A frame drawn and not yet swapped in, and whether a scene stood when it was drawn.
    struct Unshown {
        bool drawn = false;
        bool showsScene = false;
    } unshown;
    const auto present = [&] {
        const Unshown frame = std::exchange(unshown, {});
        if (!frame.drawn) return;
        SDL_GL_SwapWindow(sdl.window);
        if (frame.showsScene && !firstSceneShown) {
            firstSceneShown = true;
            LogStartMilestone("First scene drawn");
        }
    };
    bool running = true;
    while (running && !StopRequested()) {
        geometry = Measure(sdl.window);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (TakenByDebugPanel(event)) continue;
            // A photograph on a fixed step must not depend on where the desktop's focus is.
            const std::optional<bool> pause = screenshotRun ? std::nullopt : PauseChangeOf(event);
            if (pause) *pause ? background.Enter() : background.Leave();
            if (!FeedEvent(event, geometry)) running = false;
        }
        background.Hold();
        if (!running || !scripted.BeforeFrame(engine)) break;
        if (render::Screen::SleepTimeout() == render::SleepTimeout::NeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();

        const auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        dt = screenshotRun ? kScreenshotStep
                           : std::min(dt, static_cast<double>(Time::kMaximumDeltaTime));
        engine.Step(dt);
        const bool typing = input::Input::TextEntryWanted() || ImGui::GetIO().WantTextInput;
        if (typing != static_cast<bool>(SDL_IsTextInputActive())) {
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
        }

        // What needs no GL is done while a software rasterizer still draws the last frame; the
        // swap then waits for it, and this frame's drawing follows.
        renderer->PrepareScene();
        overlay.Clear();
        ui::UiSystem::Instance().BuildDrawList(overlay);
        present();
        renderer->BeginFrame({0, 0, geometry.drawableWidth, geometry.drawableHeight},
                             geometry.viewport);
        renderer->RenderScene(geometry.viewport);
        renderer->RenderOverlay(geometry.viewport, overlay);
        DrawGui(geometry);
        unshown = Unshown{true, sceneBuilt};

        const double gameSeconds = engine.Time().unscaledTime;
        if (screenshotRun && gameSeconds + 1e-9 >= options.screenshotAt.value_or(0.0)) {
            exitCode = SaveFrame(*options.screenshot, geometry) ? 0 : 1;
            break;
        }
        ScriptRunner* script = scripted.Runner();
        if (const std::filesystem::path* shot = script ? script->PendingScreenshot() : nullptr)
            script->ScreenshotTaken(SaveFrame(*shot, geometry));
        if (options.quitAfter && gameSeconds + 1e-9 >= *options.quitAfter) {
            scripted.AtTimeLimit(*options.quitAfter);
            break;
        }

        if (!screenshotRun) {
            const PacingPlan plan = PlanPacing(render::Application::TargetFrameRate(),
                                               DisplayRefreshRate(sdl.window), vsyncAvailable);
            if (plan.swapInterval != swapInterval && SDL_GL_SetSwapInterval(plan.swapInterval) == 0)
                swapInterval = plan.swapInterval;
            nextFrame += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(plan.capSeconds));
            const auto wake = Clock::now();
            // A frame that ran late starts the schedule again rather than racing to catch up.
            if (nextFrame > wake)
                std::this_thread::sleep_until(nextFrame);
            else
                nextFrame = wake;
        }
    }
    present();
    SDL_StopTextInput();
    // GL objects go before the context.
    engine.sceneUnloaded.Unsubscribe(sceneLighting);
    engine.sceneLoaded.Unsubscribe(firstScene);
    renderer.reset();
    return scripted.ExitCode(exitCode);
}

}  // namespace platform::app
