/*
 * Steps a headless world frame by frame to check how the transition covers the screen, loads a
 * scene and uncovers it again. A test builds a start scene holding a transition, asks it to load
 * another scene, and gives the ready signal with FadeOut before or after that load. The fixture
 * counts builds of the next scene and reads the blocker's alpha and active flag, from which the
 * order of fade-in, load and fade-out can be told. The later tests vary the frame length and check
 * that a single transition survives scene changes.
 */
#include "shell/TransitionScene.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::TransitionScene;

constexpr const char* kNext = "Next";

// The transition as the loading scene holds it: a canvas object with the blocker under it.
TransitionScene* AddTransition(float blockerAlpha = 0.0f) {
    platform::GameObject* root = platform::ui::NewUiObject("TransitionScene", nullptr);
    platform::GameObject* holder = platform::ui::NewUiObject("Canvas", &root->transform());
    platform::GameObject* blocker =
        platform::ui::NewUiObject(TransitionScene::kBlockerName, &holder->transform());
    blocker->AddComponent<platform::ui::Image>()->SetColor({0.1f, 0.1f, 0.2f, blockerAlpha});
    // The blocker starts inactive, as on an uncovered screen, whatever alpha it was given.
    blocker->SetActive(false);
    // The component comes last, when the blocker it works with is already in place below it.
    return root->AddComponent<TransitionScene>();
}

struct TransitionSceneTest : ::testing::Test {
    HeadlessWorld world;
    int nextBuilt = 0;

    void SetUp() override {
        world.Engine().RegisterScene(kNext, [this] {
            ++nextBuilt;
            platform::GameObject::Create("NextContent");
        });
    }

    // Needs a live transition with a blocker, so it may only be called after a scene with
    // AddTransition() has been built.
    float Alpha() const { return TransitionScene::Instance()->Blocker()->color().a; }
    bool Covering() const {
        return TransitionScene::Instance()->Blocker()->gameObject().ActiveSelf();
    }
};

TEST_F(TransitionSceneTest, AReadySignalBeforeTheLoadStillWaitsForTheLoad) {
    world.BuildScene("Start", [] { AddTransition(); });
    TransitionScene::Instance()->LoadScene(kNext);
    // The signal comes while the fade-in has not even begun. It has to be remembered and acted on
    // only after the load.
    TransitionScene::Instance()->FadeOut();
    EXPECT_TRUE(Covering());
    // Half-way through the fade-in neither the load nor the fade-out has begun.
    world.StepSeconds(0.25f);
    EXPECT_EQ(nextBuilt, 0);
    // A fade covers the whole range in half a second, so 0.25 s brings the alpha to about 0.5.
    EXPECT_GT(Alpha(), 0.4f);
    EXPECT_TRUE(world.StepUntil([&] { return nextBuilt == 1; }, 60));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the new scene appears under a covered screen";
    EXPECT_TRUE(world.StepUntil([&] { return !Covering(); }, 40));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(TransitionSceneTest, AReadySignalAfterTheLoadKeepsTheScreenCoveredUntilThen) {
    world.BuildScene("Start", [] { AddTransition(); });
    TransitionScene::Instance()->LoadScene(kNext);
    EXPECT_TRUE(world.StepUntil([&] { return nextBuilt == 1; }, 60));
    // Far longer than a fade takes: without the signal, time alone must not uncover the screen.
    world.StepSeconds(3.0f);
    EXPECT_TRUE(Covering());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    TransitionScene::Instance()->FadeOut();
    world.StepSeconds(0.25f);
    EXPECT_TRUE(Covering());
    EXPECT_LT(Alpha(), 0.6f);
    // Together with the bound above this holds the alpha near 0.5, half-way through the fade-out.
    EXPECT_GT(Alpha(), 0.4f);
    EXPECT_TRUE(world.StepUntil([&] { return !Covering(); }, 20));
}

struct ReadyCase {
    const char* name;
    float buildFrame;  // the length of the frame that builds the new scene
    float alphaAfterIt;
};

void PrintTo(const ReadyCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture is a plain one, so the parameter support is added through WithParamInterface.
struct ReadyBeforeTheLoad : TransitionSceneTest, ::testing::WithParamInterface<ReadyCase> {};

// The frame that built the scene is frame time like any other: it already thins the blocker.
TEST_P(ReadyBeforeTheLoad, TheFadeOutStartsInTheFirstFrameOfTheNewScene) {
    const ReadyCase& c = GetParam();
    bool slowBuilt = false;
    world.Engine().RegisterScene("Slow", [&] {
        slowBuilt = true;
        // The next frame's time is the time this build took.
        world.SetStep(c.buildFrame);
    });
    // Fixed here so that the fade-in runs in ordinary frames; only the build of the slow scene
    // changes the step.
    world.SetStep(1.0f / 60.0f);
    world.BuildScene("Start", [] { AddTransition(); });
    TransitionScene::Instance()->LoadScene("Slow");
    TransitionScene::Instance()->FadeOut();
    ASSERT_TRUE(world.StepUntil([&] { return slowBuilt; }, 60));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The first frame after the build. It lowers the alpha by twice its length: 0.2 s takes off
    // 0.4 and leaves 0.6, and 1/60 s takes off 1/30.
    world.StepFrames(1);
    EXPECT_NEAR(Alpha(), c.alphaAfterIt, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Frames, ReadyBeforeTheLoad,
                         ::testing::Values(ReadyCase{"AnOrdinaryFrame", 1.0f / 60.0f,
                                                     1.0f - 1.0f / 30.0f},
                                           ReadyCase{"ALongBuild", 0.2f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FadeCase {
    const char* name;
    float step;
    float startAlpha;
    int framesToOpaque;  // frames after the one that starts the fade
};

void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

struct FadeTiming : TransitionSceneTest, ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTiming, TheFadeInTakesHalfASecondOfFrameTime) {
    const FadeCase& c = GetParam();
    world.SetStep(c.step);
    world.BuildScene("Start", [&c] { AddTransition(c.startAlpha); });
    TransitionScene* transition = TransitionScene::Instance();
    transition->LoadScene(kNext);
    int frames = 0;
    // Counts frames up to the build of the next scene. The cap of 100 lets a fade that never ends
    // fail the check below instead of looping for good.
    while (nextBuilt == 0 && frames < 100) {
        world.StepFrames(1);
        ++frames;
    }
    // The load is asked for in the frame the fade-in ends and completes at that frame's end.
    EXPECT_EQ(frames, c.framesToOpaque + 1);
    // The alpha stops at 1 however long the frame is: 0.8 s would add 1.6.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FadeTiming,
    ::testing::Values(FadeCase{"SixtiethsTakeThirtyFrames", 1.0f / 60.0f, 0.0f, 30},
                      FadeCase{"AHalfSecondFrameCrossesTheWholeRangeAtOnce", 0.5f, 0.0f, 1},
                      FadeCase{"ALongerFrameToo", 0.8f, 0.0f, 1},
                      FadeCase{"AnOpaqueBlockerEndsInItsFirstFrame", 1.0f / 60.0f, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionSceneTest, AHalfSecondFrameClearsTheScreenInOneFrameAndEndsOnTheNext) {
    world.SetStep(0.5f);
    world.BuildScene("Start", [] { AddTransition(); });
    TransitionScene::Instance()->LoadScene(kNext);
    TransitionScene::Instance()->FadeOut();
    ASSERT_TRUE(world.StepUntil([&] { return nextBuilt == 1; }, 10));
    // One frame takes the blocker from opaque to clear, with nothing in between.
    ASSERT_TRUE(world.StepUntil(
        [&] {
            // Checked each time the condition is tested, so a value between opaque and clear is
            // caught in whichever frame it appears.
            EXPECT_TRUE(Alpha() >= 1.0f || Alpha() <= 0.0f) << Alpha();
            return Alpha() <= 0.0f;
        },
        10));
    // Reaching zero and switching the blocker off are two steps: it is still active in the frame
    // that clears it and goes inactive in the next.
    EXPECT_TRUE(Covering());
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Covering());
}

TEST_F(TransitionSceneTest, ASecondTransitionRemovesItselfAndLeavesTheFirstInCharge) {
    world.BuildScene("Start", [] { AddTransition(); });
    TransitionScene* first = TransitionScene::Instance();
    world.BuildScene("Again", [] { AddTransition(); });
    // The second transition gets one frame to remove itself.
    world.StepFrames(1);
    EXPECT_EQ(TransitionScene::Instance(), first);
    // This count does not skip objects marked for destruction, so the duplicate must really have
    // left the root lists by now.
    int live = 0;
    for (const platform::Scene* scene :
         {&world.Engine().SurvivorScene(), &world.Engine().ActiveScene()})
        for (const auto& root : scene->RootObjects())
            if (root->GetComponent<TransitionScene>()) ++live;
    EXPECT_EQ(live, 1);
}

TEST_F(TransitionSceneTest, TheTransitionSurvivesTheSceneItLoads) {
    world.BuildScene("Start", [] { AddTransition(); });
    TransitionScene* transition = TransitionScene::Instance();
    transition->LoadScene(kNext);
    transition->FadeOut();
    EXPECT_TRUE(world.StepUntil([&] { return nextBuilt == 1 && !Covering(); }, 100));
    // The same address after the scene change shows that the transition was carried over and not
    // made again.
    EXPECT_EQ(TransitionScene::Instance(), transition);
}

}  // namespace
}  // namespace qf::test
