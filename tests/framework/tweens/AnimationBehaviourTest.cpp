/*
 * Checks the single driver that steps the playing animations: how it is created, how it survives
 * scene loads and in what order it works. Play registers an animation with the driver under its
 * key, each frame then steps the registered ones in order, and Stop or a kill takes them out. The
 * tests also fix what happens when the list changes during a run, and when a killed animation is
 * finally freed. Driver and registrations are shared state, so each test creates its own world
 * first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/tweens/AnimationBehaviour.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

using BaseFeatures::AnimationBehaviour;
using BaseFeatures::AnimationExtensions;
using qf::test::MakeRecording;
using qf::test::TweenWorld;

TEST(AnimationBehaviour, LivesOnASurvivingObjectAndASecondDriverRemovesItself) {
    qf::test::HeadlessWorld world;
    EXPECT_EQ(AnimationBehaviour::Singleton(), nullptr);
    AnimationBehaviour* first = AnimationBehaviour::CreateSingleton();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "DOAnimation");
    EXPECT_EQ(first->gameObject().GetScene(), &world.Engine().SurvivorScene());
    EXPECT_TRUE(world.Logged("animation driver"));

    auto* second = platform::GameObject::Create("DOAnimation")->AddComponent<AnimationBehaviour>();
    // Becomes empty when the object is destroyed, so it can be checked after the frame in which
    // the second driver removes itself.
    platform::ObjectRef<platform::GameObject> secondObject(&second->gameObject());
    EXPECT_EQ(AnimationBehaviour::CreateSingleton(), first);
    world.StepFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AnimationBehaviour::Singleton(), first);
}

TEST(AnimationBehaviour, ADriverIsMadeOnFirstNeedAndEndsWithItsWorld) {
    std::shared_ptr<BaseFeatures::BaseAnimation> kept;
    {
        qf::test::HeadlessWorld world;
        auto a = MakeRecording(1, 1.0f);
        // No driver exists yet; Play has to create one, or the animation would not be stepped.
        a->Play();
        ASSERT_NE(AnimationBehaviour::Singleton(), nullptr);
        world.StepFrames(3);
        EXPECT_GT(a->ElapsedTime(), 0.0f);
        kept = a;
    }
    EXPECT_EQ(AnimationBehaviour::Singleton(), nullptr);
    // The animation outlives its world here, so the driver's end must have cut the link between
    // them.
    EXPECT_EQ(kept->SubscriptionCount(), 0u);
    kept->Stop();  // no driver: nothing to unregister from, and no crash
    EXPECT_FALSE(kept->IsPlaying());
}

TEST(AnimationBehaviour, ARunCoversTheListAsItStoodWhenTheRunBegan) {
    TweenWorld world;
    auto killer = MakeRecording(1, 0.0f);  // completes on its second step
    auto victim = MakeRecording(2, 1.0f);
    auto newcomer = MakeRecording(3, 1.0f);
    killer->OnComplete([&] {
        // Both changes happen in the middle of a run: key 2 is killed before its turn and a new
        // animation joins. Neither affects the current run, which still steps the victim once more
        // and leaves the newcomer for the next frame.
        AnimationExtensions::DOKill(2);
        newcomer->Play();
    });
    killer->Play();
    victim->Play();
    world.StepFrames(1);
    const std::size_t victimSteps = victim->applied.size();
    world.StepFrames(1);  // the killer completes before the victim's turn
    EXPECT_EQ(victim->applied.size(), victimSteps + 1) << "killed during the run, still stepped";
    EXPECT_EQ(newcomer->applied.size(), 1u) << "played during the run: only its Play value";
    EXPECT_EQ(newcomer->ElapsedTime(), 0.0f);
    world.StepFrames(1);
    EXPECT_EQ(victim->applied.size(), victimSteps + 1);
    EXPECT_EQ(newcomer->applied.size(), 2u);
    EXPECT_TRUE(victim->IsPlaying()) << "killing does not complete";
}

TEST(AnimationBehaviour, ReleasingKeepsTheOrderOfTheOthers) {
    TweenWorld world;
    std::vector<int> order;
    std::vector<std::shared_ptr<BaseFeatures::ChangeFloat>> all;
    for (int i = 0; i < 6; ++i) {
        auto f = std::make_shared<BaseFeatures::ChangeFloat>(100 + i, 0.0f, 1.0f);
        f->SetUpdateCallback([&order, i](float) { order.push_back(i); });
        all.push_back(f);
        f->Play();
    }
    AnimationExtensions::DOKill(101);
    all[4]->Stop();
    // Playing again puts it at the end instead of in its old place. Of 0 to 5, the kill removes 1
    // and Stop removes 4, leaving 0, 2, 3, 5, and then 1 is appended.
    all[1]->Play();
    // Play applies a first value at once, so those calls are cleared before the frame's order is
    // recorded.
    order.clear();
    world.StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 5, 1}));
}

TEST(AnimationBehaviour, SceneUnloadResetsTimeScaleAndKeepsOnlyDontDestroyKeys) {
    TweenWorld world;
    world.Engine().RegisterScene("Main", [] {});
    auto kept = MakeRecording(10, 5.0f);
    auto killed = MakeRecording(11, 5.0f);
    bool callback = false;
    killed->OnComplete([&] { callback = true; });
    kept->SetDontDestroy();
    EXPECT_TRUE(world.driver->IsDontDestroy(10));
    kept->Play();
    killed->Play();
    // A scale other than 1, so that the reset on unload can be seen.
    platform::Time::SetTimeScale(0.25f);
    world.Engine().LoadSceneAsync("Main");
    world.StepFrames(2);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(world.driver->IsRegistered(10));
    EXPECT_FALSE(world.driver->IsRegistered(11));
    // A kill only takes the animation off the driver: it still counts as playing, but its time
    // stands still and its completion does not run.
    EXPECT_TRUE(killed->IsPlaying());
    const float killedAt = killed->ElapsedTime();
    const float keptAt = kept->ElapsedTime();
    world.StepFrames(5);
    EXPECT_EQ(killed->ElapsedTime(), killedAt);
    EXPECT_GT(kept->ElapsedTime(), keptAt);
    EXPECT_FALSE(callback);
    ASSERT_NE(AnimationBehaviour::Singleton(), nullptr) << "the driver survives the load";
}

TEST(AnimationBehaviour, KillAllWithoutDontDestroyKeysEmptiesEverything) {
    TweenWorld world;
    // Each temporary pointer is gone after its statement, so it is the driver that keeps the
    // animation alive.
    for (int key : {1, 2, 3}) MakeRecording(key, 1.0f)->Play();
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 3u);
    auto* any = platform::GameObject::Create("any");
    // The transform has no link to the animations, yet all three are removed: it does not narrow
    // the kill.
    AnimationExtensions::DOKillAll(any->transform());
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 0u);
    for (int key : {1, 2, 3}) EXPECT_FALSE(world.driver->IsRegistered(key));
}

TEST(AnimationBehaviour, KilledAnimationsAreFreedByTheNextFrameEvenWithNothingLeftPlaying) {
    TweenWorld world;
    std::weak_ptr<BaseFeatures::BaseAnimation> killed;
    // Its use count shows whether the callback's copy still exists: two while the animation lives,
    // one after it is freed.
    auto captured = std::make_shared<int>(0);
    {
        auto a = MakeRecording(1, 1.0f);
        a->OnComplete([captured] {});
        a->Play();
        killed = a;
    }
    world.driver->KillAll();
    // The local pointer is gone by now, so the driver alone still holds the animation. It lets go
    // on the next frame, even though nothing is left to step.
    EXPECT_FALSE(killed.expired()) << "a run may still be stepping it";
    world.StepFrames(1);
    EXPECT_TRUE(killed.expired());
    EXPECT_EQ(captured.use_count(), 1) << "what its callback held is let go";
}

TEST(AnimationBehaviour, ADontDestroyKeyIsListedOnce) {
    TweenWorld world;
    world.driver->SetDontDestroy(4);
    world.driver->SetDontDestroy(4);
    auto a = MakeRecording(4, 1.0f);
    // The third request for key 4, this time through the animation. The key is still kept by the
    // kill, with a single subscription.
    a->SetDontDestroy();
    a->Play();
    world.driver->KillAll();
    EXPECT_TRUE(world.driver->IsRegistered(4));
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 1u);
}

}  // namespace
