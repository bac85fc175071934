// Window events to game pixels: pillarboxing, high-density displays and touches that must not
// also arrive as mouse clicks.
#include <gtest/gtest.h>

#include "platform/app/SdlEvents.h"
#include "platform/app/Viewport.h"
#include "platform/input/Input.h"

namespace qf::test {
namespace {

using platform::app::FitViewport;
using platform::app::WindowGeometry;
using platform::input::Input;

TEST(FitViewport, PortraitFillsAndWiderWindowsArePillarboxed) {
    struct Case {
        int w, h;
        platform::render::Viewport expected;
    };
    // The width is the height * 9 / 16, rounded to the nearest pixel and no wider than the window:
    // 720 gives 405, and 1080 gives 607.5, so 608. The column is then centred with the left edge
    // rounded down: (1280 - 405) / 2 = 437.5 becomes 437. A 1x1 window rounds 0.5625 up to 1 and
    // so keeps a usable width.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // exactly 9:16
        {540, 1200, {0, 0, 540, 1200}},   // taller phones use the whole height
        {1280, 720, {437, 0, 405, 720}},  // landscape: a centred column
        {1080, 1080, {236, 0, 608, 1080}}, {1, 1, {0, 0, 1, 1}},  // never empty
    };
    for (const Case& c : cases) {
        const platform::render::Viewport v = FitViewport(c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
    }
}

// The viewport is fitted to the drawable size, which is in pixels, while mouse events come in
// window points. On a high-density display the two differ, so both sizes are kept.
WindowGeometry Geometry(int ww, int wh, int dw, int dh) {
    WindowGeometry g;
    g.windowWidth = ww;
    g.windowHeight = wh;
    g.drawableWidth = dw;
    g.drawableHeight = dh;
    g.viewport = FitViewport(dw, dh);
    return g;
}

// The which field tells a real mouse from a click that SDL synthesizes from a touch. The latter
// carries SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, measured from the top left,
// not as points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class PointerMapping : public ::testing::Test {
  protected:
    // Input is static, so touches left over from another test would otherwise be counted here.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(PointerMapping, WindowPointsBecomeGamePixelsFromTheBottomLeftOfTheViewport) {
    struct Case {
        const char* what;
        WindowGeometry g;
        int x, y;
        glm::vec2 game;
    };
    // Points are scaled to pixels, y is flipped to count from the bottom, and the viewport's
    // corner is subtracted. In the last case (320, 180) doubles to (640, 360), giving x = 640 -
    // 437 = 203 and y = 720 - 360 = 360. A press in the side bar is not clamped: x = 100 - 437 =
    // -337.
    const Case cases[] = {
        {"plain portrait, top-left", Geometry(540, 960, 540, 960), 0, 0, {0, 960}},
        {"plain portrait, centre", Geometry(540, 960, 540, 960), 270, 480, {270, 480}},
        {"double density", Geometry(540, 960, 1080, 1920), 270, 480, {540, 960}},
        {"pillarbox, left edge of the game", Geometry(1280, 720, 1280, 720), 437, 720, {0, 0}},
        {"pillarbox, in the left bar", Geometry(1280, 720, 1280, 720), 100, 360, {-337, 360}},
        {"pillarbox at double density", Geometry(640, 360, 1280, 720), 320, 180, {203, 360}},
    };
    for (const Case& c : cases) {
        // Each row presses the button anew, so the touch of the row before must be gone for the
        // count of one to hold.
        Input::Reset();
        platform::app::FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.g);
        ASSERT_EQ(Input::TouchCount(), 1) << c.what;
        EXPECT_EQ(Input::GetTouch(0).position, c.game) << c.what;
    }
}

TEST_F(PointerMapping, ATapArrivesOnceAsATouchAndNotAgainAsTheMouse) {
    const WindowGeometry g = Geometry(540, 960, 540, 960);
    platform::app::FeedEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), g);
    // What the system synthesizes for the same tap.
    platform::app::FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID), g);
    ASSERT_EQ(Input::TouchCount(), 1);
    // The touch that remains has to be the finger's. If the synthesized click were kept instead,
    // the count would still be one, but the mouse button would read as pressed.
    EXPECT_NE(Input::GetTouch(0).fingerId, platform::input::kMouseFinger);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 480));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::EndFrame();
    platform::app::FeedEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), g);
    platform::app::FeedEvent(MouseButton(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID), g);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, platform::input::TouchPhase::Ended);
    // The synthesized release is dropped as well, so code that watches the mouse sees neither half
    // of the tap.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(PointerMapping, TwoFingersAreTwoTouchesBesideTheMouse) {
    const WindowGeometry g = Geometry(540, 960, 540, 960);
    platform::app::FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), g);
    platform::app::FeedEvent(Finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f), g);
    platform::app::FeedEvent(Finger(SDL_FINGERDOWN, 1, 0.75f, 0.75f), g);
    EXPECT_EQ(Input::TouchCount(), 3);
    // SDL's finger ids 0 and 1 are seen by the game as 1 and 2. Positions are flipped like the
    // mouse's: x = 0.25 * 540 = 135 and y = (1 - 0.25) * 960 = 720.
    EXPECT_EQ(Input::FindTouch(1)->position, glm::vec2(135, 720));
    EXPECT_EQ(Input::FindTouch(2)->position, glm::vec2(405, 240));
}

TEST_F(PointerMapping, LosingFocusCancelsEveryTouch) {
    const WindowGeometry g = Geometry(540, 960, 540, 960);
    platform::app::FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), g);
    platform::app::FeedEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), g);
    // Moves both touches past their first frame, so the focus loss meets them while they are being
    // held.
    Input::EndFrame();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    platform::app::FeedEvent(lost, g);
    ASSERT_EQ(Input::TouchCount(), 2);
    for (const platform::input::Touch& t : Input::Touches()) {
        // Canceled differs from Ended, so a game can drop a press without treating it as a tap.
        // The touches stay for this one frame and are gone after EndFrame.
        EXPECT_EQ(t.phase, platform::input::TouchPhase::Canceled) << t.fingerId;
    }
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerMapping, QuitEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false return is the signal to leave the main loop.
    EXPECT_FALSE(platform::app::FeedEvent(quit, Geometry(540, 960, 540, 960)));
}

}  // namespace
}  // namespace qf::test
