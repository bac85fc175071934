/*
 * Tests the input state that games poll: pointer axes, touches, mouse buttons, keys and typed
 * text. Raw events are fed in first, then the state is read, and EndFrame closes the frame,
 * clearing movement and one-frame flags and moving touches on to their next phase. The state is
 * static and so shared between tests, which is why the fixture resets it before and after each
 * one.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/render/Screen.h"

namespace qf::test {
namespace {

using platform::input::Input;
using platform::input::kMouseFinger;
using platform::input::TouchPhase;

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 540 is half the reference width of 1080, so in the tests that keep this size each pixel
        // counts double on the axes.
        platform::render::Screen::SetSize(540, 960);
        Input::Reset();
        // The sensitivity is set apart from Reset, and the table test below changes it, so it is
        // put back explicitly here and in TearDown.
        Input::SetSensitivity(0.1f);
    }
    void TearDown() override {
        Input::Reset();
        Input::SetSensitivity(0.1f);
    }
};

TEST_F(InputTest, PointerAxesFollowTheFrameMovementScaledToTheReferenceWidth) {
    struct Case {
        const char* what;
        int screenWidth;
        float sensitivity;
        glm::vec2 move;
        float x, y;
    };
    const Case cases[] = {
        {"half-width screen doubles pixels", 540, 0.1f, {10, -5}, 2.0f, -1.0f},
        {"reference width", 1080, 0.1f, {10, -5}, 1.0f, -0.5f},
        {"higher sensitivity", 540, 0.5f, {10, 4}, 10.0f, 4.0f},
        {"no movement", 540, 0.5f, {0, 0}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Input::Reset();
        platform::render::Screen::SetSize(c.screenWidth, 960);
        Input::SetSensitivity(c.sensitivity);
        // The first move only gives the pointer a known place, and EndFrame drops whatever
        // movement it caused. The move after that is then the whole delta: 10 pixels * 1080 / 540
        // * 0.1 = 2.
        Input::MouseMove({100, 100});
        Input::EndFrame();
        Input::MouseMove(glm::vec2(100, 100) + c.move);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), c.x) << c.what;
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), c.y) << c.what;
        Input::EndFrame();
        EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << c.what << ": axes last one frame";
    }
}

TEST_F(InputTest, MovesWithinOneFrameAddUp) {
    Input::PointerDown(1, {50, 50});
    Input::EndFrame();
    Input::PointerMove(1, {60, 50});
    Input::PointerMove(1, {75, 50});
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 25 * 2 * 0.1f);
    // The touch delta stays in raw screen pixels, 10 + 15 = 25. Width scaling and sensitivity
    // apply to the axes alone.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(25, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesTheAxes) {
    Input::PointerDown(1, {50, 50});
    Input::PointerDown(2, {300, 300});
    Input::EndFrame();
    Input::PointerMove(2, {400, 300});
    // Finger 2 moved 100 pixels with no effect on the axes. Finger 1 then moves 5, giving 5 * 2 *
    // 0.1 = 1.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Input::PointerMove(1, {55, 50});
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
}

TEST_F(InputTest, TouchesBeginStayAndEndOverFrames) {
    Input::PointerDown(1, {10, 10});
    Input::PointerDown(2, {20, 20});
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::EndFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerUp(1, {12, 10});
    // GetTouch takes an index, while FindTouch takes a finger id and gives null once that finger
    // is gone, as checked after the next EndFrame.
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::TouchCount(), 2) << "an ended touch is still seen in its last frame";
    Input::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::FindTouch(1), nullptr);
}

TEST_F(InputTest, ATapWithinOneFrameBeginsThisFrameAndEndsTheNext) {
    Input::PointerDown(1, {10, 10});
    Input::PointerUp(1, {14, 10});
    ASSERT_EQ(Input::TouchCount(), 1);
    // Down and up in one frame would otherwise hide the touch from code that polls. The release is
    // held back a frame, so both Began and Ended can be seen.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::EndFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The touch ends at the place where the finger was lifted, not where it went down.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(14, 10));
    Input::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // The mouse's button reads the same way.
    Input::PointerDown(kMouseFinger, {5, 5});
    Input::PointerUp(kMouseFinger, {5, 5});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Input::EndFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The button already reads as not held in the frame that reports its release.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhileItsButtonIsHeld) {
    Input::MouseMove({100, 100});
    // A hovering mouse moves the axes but makes no touch. The touch begins with the button press
    // and goes away one frame after the release.
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::PointerDown(kMouseFinger, {100, 100});
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::EndFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::PointerUp(kMouseFinger, {100, 100});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndTypedTextLastTheirFrame) {
    using platform::input::Key;
    Input::KeyDown(Key::A);
    Input::TextInput("中");
    // Text arriving in one frame is joined in order of arrival, and may hold characters outside
    // ASCII.
    Input::TextInput("1");
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    EXPECT_EQ(Input::InputString(), "中1");
    Input::EndFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    // Holding a key outlasts EndFrame and ends with KeyUp, whereas GetKeyDown lasts just the frame
    // of the press.
    EXPECT_TRUE(Input::GetKey(Key::A));
    EXPECT_EQ(Input::InputString(), "");
    Input::KeyUp(Key::A);
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
}

TEST_F(InputTest, AnUnknownAxisReadsZero) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace qf::test
