// Presses on objects found by path go through the input layer like a finger's: the UI sees a
// press, a release and a click, a hold lasts its seconds, a drag moves by its offset.
#include <gtest/gtest.h>

#include <string>

#include "PressFixture.h"
#include "platform/app/Gesture.h"
#include "platform/input/Input.h"

namespace qf::test {
namespace {

using platform::app::kScriptFinger;
using platform::app::PointerGesture;
using platform::app::PressOn;
using platform::app::PressPointOf;
using platform::input::Input;
using platform::input::Key;

using Gesture = PressFixture;

// Runs one tap through the world and reads what the pad's log recorded. The path is matched at its
// end, so "Canvas/Pad" here and "Pad" in the tests below name the same object. The pad covers 100
// × 50 pixels from (50, 150), which puts its centre at (50 + 50, 150 + 25) = (100, 175).
TEST_F(Gesture, TapPressesAtTheCentreAndClicksOnce) {
    ASSERT_TRUE(world.Tap("Canvas/Pad"));
    EXPECT_EQ(log->downs, 1);
    EXPECT_EQ(log->ups, 1);
    EXPECT_EQ(log->clicks, 1);
    EXPECT_EQ(log->drags, 0);
    EXPECT_EQ(log->fingerId, kScriptFinger);
    EXPECT_EQ(log->pressedAt, glm::vec2(100, 175));  // centre of the pad in pixels
    EXPECT_EQ(Input::TouchCount(), 0) << "the finger is lifted when the tap returns";
}

TEST_F(Gesture, HoldKeepsThePressForItsGameSeconds) {
    ASSERT_TRUE(world.Hold("Pad", 0.5));
    // Half a frame of tolerance pins the release to one exact frame: a frame early or late would
    // be a whole step off.
    EXPECT_NEAR(log->upAt - log->downAt, 0.5, world.Step() / 2);
    EXPECT_EQ(log->clicks, 1) << "released where it was pressed";
}

TEST_F(Gesture, DragMovesByItsOffsetInReferencePixels) {
    // 400 reference pixels right and 200 up are 200 and 100 on a 540-wide screen.
    ASSERT_TRUE(world.Drag("Pad", {400, 200}, 0.25));
    // The log counts drags when they begin, so the many small moves of one gesture still give 1,
    // while `dragged` sums the moves.
    EXPECT_EQ(log->drags, 1);
    EXPECT_NEAR(log->dragged.x, 200.0f, 0.01f);
    EXPECT_NEAR(log->dragged.y, 100.0f, 0.01f);
    EXPECT_EQ(log->clicks, 0) << "released away from the pad";
    EXPECT_NEAR(log->upAt - log->downAt, 0.25 + world.Step(), world.Step() / 2)
        << "one frame for the last step before the release";
}

TEST_F(Gesture, ThePathMustNameOneActiveObjectWithAPlaceToPress) {
    struct Case {
        const char* name;
        const char* path;
        const char* fragment;
    };
    // Each case stops at a different check: finding the object, its being active, and its having a
    // place to press. The camera is found and active, yet it has nothing to aim at.
    const Case cases[] = {
        {"Misspelt", "Pda", "no object at 'Pda' (candidates: Canvas/Pad)"},
        {"Inactive", "Hidden", "'Canvas/Hidden' is inactive"},
        {"NeitherRectNorMesh", "Camera", "'Camera' has neither a rect nor a mesh"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PressOn(c.path, {0, 0}, 0, error)) << c.name;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_EQ(Input::TouchCount(), 0) << "nothing was pressed";
}

// The camera looks along +z and the cube starts 5 units ahead on its axis, so the press point is
// the middle of the 540 × 960 screen, (270, 480).
TEST_F(Gesture, AThreeDObjectIsPressedAtTheCentreOfItsProjectedBounds) {
    std::string error;
    const auto ahead = PressPointOf(*cube, error);
    ASSERT_TRUE(ahead) << error;
    EXPECT_NEAR(ahead->x, 270.0f, 0.5f);
    EXPECT_NEAR(ahead->y, 480.0f, 0.5f);

    // Moved right of the view's axis, it is pressed right of the centre at its height.
    cube->transform().SetLocalPosition({1.5f, 0, 5});
    const auto right = PressPointOf(*cube, error);
    ASSERT_TRUE(right) << error;
    // A lower bound of 70 pixels right of the centre is enough to prove the shift without tying
    // the test to the camera's field of view.
    EXPECT_GT(right->x, 340.0f);
    EXPECT_NEAR(right->y, 480.0f, 0.5f);

    // Five units behind the camera the cube has no place on the screen, so no point is returned
    // and the error gives the reason.
    cube->transform().SetLocalPosition({0, 0, -5});
    EXPECT_FALSE(PressPointOf(*cube, error));
    EXPECT_NE(error.find("'Cube' is not on screen"), std::string::npos) << error;
}

// Drives the gesture by hand to show the handshake with the frame loop: a feed changes the input
// state at once, but the UI handles it in the frame that follows. That is why the click is checked
// after one more frame than the release.
TEST_F(Gesture, AGestureFeedsOneStepAFrame) {
    // With no offset and no hold time, the first feed presses and the second, one frame later,
    // releases.
    PointerGesture tap({100, 175}, {0, 0}, 0);
    tap.Feed(0.0);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, platform::input::TouchPhase::Began);
    world.StepFrames(1);
    tap.Feed(world.Engine().Time().unscaledTime);
    EXPECT_TRUE(tap.Released());
    EXPECT_EQ(Input::GetTouch(0).phase, platform::input::TouchPhase::Ended);
    world.StepFrames(1);
    EXPECT_EQ(log->clicks, 1);
}

// At 60 frames a second 0.25 s is 15 frames. The state is sampled after the feed and before the
// frame, so the pass whose feed lifts the key adds nothing to `framesHeld`.
TEST_F(Gesture, AKeyIsHeldInTheInputStateForItsSeconds) {
    platform::app::KeyHold hold(Key::Space, 0.25);
    int framesHeld = 0;
    int downs = 0;
    while (!hold.Released()) {
        hold.Feed(world.Engine().Time().unscaledTime);
        framesHeld += Input::GetKey(Key::Space) ? 1 : 0;
        // Summed over the whole hold, this shows that the key goes down once and doesn't repeat
        // while it is held.
        downs += Input::GetKeyDown(Key::Space) ? 1 : 0;
        world.StepFrames(1);
    }
    EXPECT_EQ(framesHeld, 15);
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

}  // namespace
}  // namespace qf::test
