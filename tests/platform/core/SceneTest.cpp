/*
 * Checks scene loading by name against builder functions registered with the engine. A load is
 * asynchronous: the request returns an operation, and the swap happens while frames are stepped,
 * when the old objects are destroyed, the unload event fires and the builder runs. Objects marked
 * to survive are carried over together with their whole tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::GameObject;
using platform::ObjectRef;

TEST(Scene, SingleLoadKeepsSurvivorsAndDestroysTheRest) {
    qf::test::HeadlessWorld world;
    platform::Engine& engine = world.Engine();
    int builds = 0;
    engine.RegisterScene("Main", [&] {
        ++builds;
        GameObject::Create("main object");
    });
    std::vector<std::string> unloaded;
    engine.sceneUnloaded.Subscribe([&](const std::string& name) { unloaded.push_back(name); });

    ObjectRef<GameObject> survivor(GameObject::Create("survivor"));
    GameObject::DontDestroyOnLoad(survivor.Get());
    GameObject* survivorChild = GameObject::Create("child", &survivor->transform());
    ObjectRef<GameObject> doomed(GameObject::Create("doomed"));

    auto op = engine.LoadSceneAsync("Main");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->IsDone());
    // Until a frame is stepped the request changes nothing: the old scene's objects are still
    // alive and the builder has not run.
    EXPECT_TRUE(doomed);
    world.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(survivor);
    // The child was not marked itself. It is carried over because its root was.
    EXPECT_EQ(survivor->transform().Find("child"), &survivorChild->transform());
    // The scene a fresh world starts with is named Untitled, and it is reported as unloaded like a
    // registered one.
    EXPECT_EQ(unloaded, std::vector<std::string>{"Untitled"});
    EXPECT_NE(GameObject::Find("main object"), nullptr);
    EXPECT_EQ(engine.ActiveScene().Name(), "Main");

    // Loading the active scene again is a real reload: the builder runs a second time and Main is
    // reported as unloaded.
    engine.LoadSceneAsync("Main");
    world.StepFrames(2);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(unloaded.back(), "Main");
    EXPECT_TRUE(survivor);
}

TEST(Scene, LoadAskedDuringAFrameCompletesAtTheEndOfTheNext) {
    qf::test::HeadlessWorld world;
    world.Engine().RegisterScene("Next", [] {});
    struct Asker : platform::Component {
        platform::AsyncOperationPtr op;
        void Update() override {
            // Update runs each frame, so the guard keeps this to a single request. Asked from
            // inside a frame, the load is left for the following one.
            if (!op) op = platform::Engine::Current().LoadSceneAsync("Next");
        }
    };
    auto* asker = GameObject::Create("asker")->AddComponent<Asker>();
    world.StepFrames(1);
    ASSERT_NE(asker->op, nullptr);
    // The load destroys the asker, so the operation is held here and not read through the
    // component afterwards.
    platform::AsyncOperationPtr op = asker->op;
    EXPECT_FALSE(op->IsDone());
    world.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
}

TEST(Scene, UnknownSceneIsLoggedAndGivesNoOperation) {
    qf::test::HeadlessWorld world;
    EXPECT_EQ(world.Engine().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(world.Logged("Nowhere"));
}

TEST(Scene, SurvivingChildMarksItsWholeTree) {
    qf::test::HeadlessWorld world;
    world.Engine().RegisterScene("Next", [] {});
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    ObjectRef<GameObject> rootRef(root);
    // Marking a child protects the root above it as well, since a child cannot be kept while its
    // parent is destroyed.
    GameObject::DontDestroyOnLoad(child);
    world.Engine().LoadSceneAsync("Next");
    world.StepFrames(2);
    EXPECT_TRUE(rootRef);
}

}  // namespace
