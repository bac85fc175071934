// The frame-rate label: a smoothed frame time, a new text every 60th frame, drawn each frame.
#include <gtest/gtest.h>

#include "framework/extensions/ShowFPS.h"
#include "platform/render/Screen.h"
#include "platform/ui/ImmediateGui.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using BaseFeatures::ShowFPS;

struct ShowFPSFixture : ::testing::Test {
    ShowFPSFixture() {
        // The label's strip and font are derived from the screen height, so the size is fixed
        // before the component exists.
        platform::render::Screen::SetSize(1080, 1920);
        fps = platform::GameObject::Create("FPS")->AddComponent<ShowFPS>();
    }
    // The label drawn in the frame just stepped, or nullptr.
    static const platform::ui::GuiLabel* Drawn() {
        const auto& labels = platform::ui::Gui::Labels();
        // The pointer leads into the Gui's own list, so the tests ask for it again after stepping.
        return labels.empty() ? nullptr : &labels.back();
    }
    void StepToFrameMultipleOf60() {
        // Steps at least once even if the count is already a multiple of 60, so it always ends on
        // a frame that has just refreshed the text.
        world.StepFrames(1);
        while (platform::Time::FrameCount() % 60 != 0) world.StepFrames(1);
    }
    HeadlessWorld world;  // a 1/60 s step
    ShowFPS* fps;
};

TEST_F(ShowFPSFixture, TheLabelSitsInTheTopStripInGreen) {
    world.StepFrames(2);
    EXPECT_EQ(fps->LabelRect().width, 1080);
    EXPECT_EQ(fps->LabelRect().height, 38);  // 1920 × 2 / 100 in whole pixels
    EXPECT_EQ(fps->Style().fontSize, 32);    // 1920 / 60
    EXPECT_EQ(fps->Style().textColor, (platform::Color{0, 1, 0, 1}));
    EXPECT_TRUE(fps->Style().alignUpperLeft);
}

TEST_F(ShowFPSFixture, TheFrameTimeIsSmoothedTowardTheRealStep) {
    world.StepFrames(1);
    const float first = fps->DeltaTime();
    // The smoothed time starts at 0 and closes a tenth of the gap each frame. After 200 more
    // frames the gap left is 0.9 to the power 201, far below the tolerance.
    EXPECT_NEAR(first, (1.0f / 60.0f) * 0.1f, 1e-6f);
    world.StepFrames(200);
    EXPECT_NEAR(fps->DeltaTime(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(ShowFPSFixture, TheTextChangesOnlyOnEverySixtiethFrame) {
    world.StepFrames(200);
    StepToFrameMultipleOf60();
    ASSERT_TRUE(Drawn());
    EXPECT_EQ(Drawn()->text, "16.7 ms (60 fps)");
    EXPECT_EQ(fps->Text(), "16.7 ms (60 fps)");
    world.SetStep(1.0f / 30.0f);
    world.StepFrames(59);
    EXPECT_EQ(Drawn()->text, "16.7 ms (60 fps)") << "drawn every frame, refreshed once";
    // Sixty frames at the new step leave the average about 0.03 ms short of 33.33 ms, so it rounds
    // to 33.3 ms and 30 fps.
    world.StepFrames(1);
    EXPECT_EQ(Drawn()->text, "33.3 ms (30 fps)");
}

TEST_F(ShowFPSFixture, SurvivesSceneLoads) {
    // The reference turns null if the component is destroyed, which makes survival testable after
    // the scene change.
    const platform::ObjectRef<ShowFPS> ref(fps);
    world.BuildScene("Other", [] {});
    world.StepFrames(1);
    EXPECT_NE(ref.Get(), nullptr);
}

}  // namespace
}  // namespace qf::test
