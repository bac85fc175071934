// Counting-number texts: what the label shows at the start, while counting and at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/Progression.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/ui/Text.h"

namespace qf::test {
namespace {

using BaseFeatures::Progression;

struct ProgressionFixture : ::testing::Test {
    // Declared before the text, since members are built in order and the label has to be created
    // inside a running world.
    TweenWorld world;
    platform::ui::Text* text =
        platform::GameObject::Create("txtCount")->AddComponent<platform::ui::Text>();

    // The distinct texts shown, in order, over `frames` frames.
    std::vector<std::string> Shown(int frames) {
        // Starts with the text already on show, so the list is never empty and back() is valid
        // from the first frame. Only changes are added, so a repeated text counts once.
        std::vector<std::string> shown{text->text()};
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            if (text->text() != shown.back()) shown.push_back(text->text());
        }
        return shown;
    }
};

TEST_F(ProgressionFixture, CountsDownAfterTheWaitAndEndsOnTheTarget) {
    // The defeat popup's countdown: 0.25 cycles of 4.75 s is a 1.1875 s wait (76 frames).
    auto animation = Progression(*text, 5, 0, 0.25f, 4.75f);
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(text->text(), "5");
    // At 1/64 s a frame, 75 frames is 1.171875 s, one frame short of the wait, so the start value
    // is still shown.
    world.StepFrames(75);
    EXPECT_EQ(text->text(), "5");
    // The count itself takes 4.75 × 64 = 304 frames, so 400 covers the last of the wait, the whole
    // count and some idle frames after it.
    EXPECT_EQ(Shown(400), (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ProgressionFixture, ShowsValuesTruncatedTowardZero) {
    struct Case {
        int from, to;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, 3, {"0", "1", "2", "3"}},
        {0, -3, {"0", "-1", "-2", "-3"}},  // -0.5 shows 0, not -1
        {-2, 1, {"-2", "-1", "0", "1"}},
    };
    for (const Case& c : cases) {
        Progression(*text, c.from, c.to, 0.0f, 1.0f);
        // 80 frames outlasts the 64 of a one-second count, so each case has finished before the
        // next reuses the label.
        EXPECT_EQ(Shown(80), c.shown) << c.from << " to " << c.to;
    }
}

TEST_F(ProgressionFixture, TheCallerMayReplaceTheCompletion) {
    int replaced = 0;
    // The replacement takes the place of whatever completion the count came with, so the final "0"
    // must not depend on that one.
    Progression(*text, 5, 0, 0.0f, 0.5f)->OnComplete([&] { ++replaced; });
    world.StepFrames(40);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(text->text(), "0");
}

TEST_F(ProgressionFixture, ANewCountStopsTheOneRunningOnTheSameText) {
    Progression(*text, 0, 100, 0.0f, 1.0f);
    world.StepFrames(10);
    // The first count would end on its 64th frame and this one ends on the 42nd. Were both
    // running, the first would write last and leave "100".
    Progression(*text, 5, 0, 0.0f, 0.5f);
    world.StepFrames(100);
    EXPECT_EQ(text->text(), "0");
}

TEST_F(ProgressionFixture, ColouredCountShowsSignAndRemainingDistance) {
    Progression(*text, 10, 50, std::string("lime"), 0.0f, 1.0f);
    EXPECT_EQ(text->text(), "10 + <color=lime>40</color>");
    // Half of 10 to 50 is 30, with 20 still to go. At the end nothing remains, so the sign and the
    // coloured part are dropped.
    world.StepFrames(32);  // half way
    EXPECT_EQ(text->text(), "30 + <color=lime>20</color>");
    world.StepFrames(40);
    EXPECT_EQ(text->text(), "50");

    Progression(*text, 50, 10, std::string("red"), 0.0f, 1.0f);
    // A falling count shows a minus, but the distance stays positive: 50 - 10 = 40.
    EXPECT_EQ(text->text(), "50 - <color=red>40</color>");
    world.StepFrames(72);
    EXPECT_EQ(text->text(), "10");
}

TEST_F(ProgressionFixture, ColouredFloatCountShowsTheValueAsItIs) {
    // Floats are not truncated: half way from 1.5 to 0.5 reads 1, with 0.5 remaining.
    Progression(*text, 1.5f, 0.5f, std::string("#ff0000"), 0.0f, 1.0f);
    EXPECT_EQ(text->text(), "1.5 - <color=#ff0000>1</color>");
    world.StepFrames(32);
    EXPECT_EQ(text->text(), "1 - <color=#ff0000>0.5</color>");
    world.StepFrames(40);
    EXPECT_EQ(text->text(), "0.5");
}

TEST_F(ProgressionFixture, ATextDestroyedWhileCountingIsLeftAlone) {
    Progression(*text, 0, 10, 0.0f, 1.0f);
    world.StepFrames(5);
    platform::GameObject::Destroy(&text->gameObject());
    world.StepFrames(80);  // the count runs out without touching the dead label
    SUCCEED();
}

TEST(FloatText, WritesTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.1f is really about 0.1000000015, yet "0.1" reads back as the same float, so no more digits
    // are written. Very small values use an exponent with a capital E.
    const Case cases[] = {
        {5.0f, "5"}, {0.1f, "0.1"}, {12.5f, "12.5"}, {-3.25f, "-3.25"}, {1e-05f, "1E-05"}};
    for (const Case& c : cases) EXPECT_EQ(BaseFeatures::FloatText(c.value), c.text);
}

}  // namespace
}  // namespace qf::test
