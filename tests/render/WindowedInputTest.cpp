// The gallery in a real window answering mouse events that come through SDL's queue, as the
// window system would deliver them: a click changes a label, a drag moves the scroll view. The
// test runs itself again under Xvfb for the windowed part.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "content/gallery/Gallery.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;
// Tells the two runs apart. Unset, the test only launches a copy of itself; set in that copy's
// command line, it opens the window. Without it the copy would launch another copy, and so on
// without end.
constexpr const char* kChildFlag = "QF_WINDOWED_INPUT_CHILD";

// Works only once the gallery canvas exists and for a path found beneath it, since both lookups
// are dereferenced straight away.
platform::GameObject& Widget(const char* path) {
    return platform::GameObject::Find("Gallery Canvas")->transform().Find(path)->gameObject();
}

// Window points of a widget's centre (the window is the viewport here: no bars, no scaling).
glm::ivec2 WindowPoint(const char* path, glm::vec2 offset = {0, 0}) {
    const glm::vec2 c = platform::ui::ScreenRect(platform::ui::RectOf(Widget(path))).Center();
    // ScreenRect counts y upwards from the bottom and SDL downwards from the top, so y is flipped
    // against the window's height. A centre at y 400 with an offset of 100 becomes 960 - 500 =
    // 460, higher on the screen. The 960 must match the window size set in RunInWindow.
    return {static_cast<int>(c.x + offset.x), static_cast<int>(960 - (c.y + offset.y))};
}

void PushButton(Uint32 type, glm::ivec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = at.x;
    e.button.y = at.y;
    // SDL copies the event into its queue, so the local may go out of scope at once.
    SDL_PushEvent(&e);
}

void PushMotion(glm::ivec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

// Frame by frame: two clicks on the button, then a drag up the scroll view.
void Script(std::int64_t frame) {
    switch (frame) {
        case 10:
            PushButton(SDL_MOUSEBUTTONDOWN, WindowPoint("BtnPress"));
            break;
        case 12:
            PushButton(SDL_MOUSEBUTTONUP, WindowPoint("BtnPress"));
            break;
        case 14:
            // Press and release land in the same frame here, unlike the first click's two frames
            // apart. The label reaches 2 only if a click that short still counts.
            PushButton(SDL_MOUSEBUTTONDOWN, WindowPoint("BtnPress"));
            PushButton(SDL_MOUSEBUTTONUP, WindowPoint("BtnPress"));
            break;
        case 20:
            PushButton(SDL_MOUSEBUTTONDOWN, WindowPoint("ScrollView"));
            break;
        case 31:
            PushButton(SDL_MOUSEBUTTONUP, WindowPoint("ScrollView", {0, 100}));
            break;
        default:
            // Frame 21 moves the pointer 10 points up and frame 30 moves it 100, the spot where
            // frame 31 lets go.
            if (frame > 20 && frame <= 30)
                PushMotion(WindowPoint("ScrollView", {0, 10.0f * (frame - 20)}));
            break;
    }
}

void RunInWindow() {
    const fs::path shot =
        fs::temp_directory_path() / ("qf-input-" + std::to_string(::getpid()) + ".png");
    platform::Engine engine;
    QuorvaneFighter::Content::RegisterGallery(engine);
    platform::app::LaunchOptions options;
    options.window = platform::app::WindowSize{540, 960};
    options.screenshot = shot;
    options.screenshotAt = 1.0;
    // Outside the scroll range, so the check for 1 below fails if frame 5 never came.
    float scrollBefore = -1;
    const auto boot = [&] {
        engine.LoadSceneAsync(QuorvaneFighter::Content::kGalleryScene);
        engine.AddHook(platform::FramePhase::Callbacks, [&] {
            const std::int64_t frame = platform::Time::FrameCount();
            if (frame == 5) {
                scrollBefore = Widget("ScrollView")
                                   .GetComponent<platform::ui::ScrollRect>()
                                   ->verticalNormalizedPosition();
            }
            if (frame >= 5) Script(frame);
        });
    };
    // The engine is a local of this function, so its scene can still be searched for widgets after
    // the run returns.
    ASSERT_EQ(platform::app::RunWindowed(options, boot), 0);
    fs::remove(shot);
    EXPECT_EQ(Widget("LblClicks/Text").GetComponent<platform::ui::Text>()->text(), "点击次数：2");
    EXPECT_FLOAT_EQ(scrollBefore, 1.0f);
    EXPECT_LT(
        Widget("ScrollView").GetComponent<platform::ui::ScrollRect>()->verticalNormalizedPosition(),
        0.9f);
}

TEST(WindowedInput, AClickChangesTheLabelAndADragScrolls) {
    if (std::getenv(kChildFlag)) {
        RunInWindow();
        return;
    }
    if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // The filter must follow the test's name: when it matches nothing, gtest by default runs no
    // tests and still exits with 0, which would pass here.
    const std::string command =
        std::string(kChildFlag) +
        "=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x1024x24\" '" + self.string() +
        "' --gtest_filter=WindowedInput.AClickChangesTheLabelAndADragScrolls";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the windowed run failed; its output is above";
}

}  // namespace
}  // namespace qf::test
