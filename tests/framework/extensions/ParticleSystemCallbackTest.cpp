// Effects that report their stop: the callback runs, then the effect's root goes back to its pool.
#include <gtest/gtest.h>

#include "framework/collections/SimplePool.h"
#include "framework/extensions/ParticleSystemCallback.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using BaseFeatures::ParticleSystemCallback;
using BaseFeatures::SimplePool;
using platform::render::ParticleStopAction;
using platform::render::ParticleSystem;

// Builds an inactive template whose child plays a short effect, then lets each test spawn or copy
// it. The world is a member, so it exists before the constructor body creates any object.
struct ParticleCallbackFixture : ::testing::Test {
    ParticleCallbackFixture() {
        // A hit effect template: root object, the effect on a child, as effects are built.
        effectTemplate = platform::GameObject::Create("HitFX");
        platform::GameObject* burst =
            platform::GameObject::Create("Burst", &effectTemplate->transform());
        auto* effect = burst->AddComponent<ParticleSystem>();
        effect->loop = false;
        // With 0.1 s of emission and 0.1 s of particle life, the effect is over after about 0.2 s,
        // well inside the one second the tests step.
        effect->duration = 0.1f;
        effect->startLifetime = 0.1f;
        effect->stopAction = ParticleStopAction::Callback;
        auto* callback = burst->AddComponent<ParticleSystemCallback>();
        callback->rootObject = effectTemplate;
        effectTemplate->SetActive(false);
    }
    // A destructor body runs before the members are destroyed, so the pool is released while the
    // world its objects live in still exists.
    ~ParticleCallbackFixture() override { SimplePool::Release(); }

    static ParticleSystemCallback* CallbackOf(platform::GameObject* root) {
        // The true argument includes inactive objects, which is needed because the template itself
        // is switched off.
        return root->GetComponentInChildren<ParticleSystemCallback>(true);
    }

    HeadlessWorld world;
    platform::GameObject* effectTemplate;
};

TEST_F(ParticleCallbackFixture, AStoppedEffectRunsTheCallbackThenReturnsItsRootToThePool) {
    platform::GameObject* spawned = SimplePool::Spawn(effectTemplate, {0, 0, 0});
    ASSERT_NE(spawned, nullptr);
    // Counted after the spawn, so the return shows up as exactly one more, however many idle
    // copies the pool held to begin with.
    const std::size_t idle = SimplePool::Find(effectTemplate)->InactiveCount();
    int calls = 0;
    bool activeDuringCallback = false;
    ParticleSystemCallback* callback = CallbackOf(spawned);
    // SetCallback returns the component it was called on, so calls can be chained.
    EXPECT_EQ(callback->SetCallback([&] {
        ++calls;
        activeDuringCallback = spawned->ActiveSelf();
    }),
              callback);
    EXPECT_EQ(callback->rootObject.Get(), spawned) << "a copy returns its own root";
    EXPECT_EQ(callback->GetStopAction(), ParticleStopAction::Callback);
    world.StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    // Active inside the callback and inactive afterwards: together these prove the order, callback
    // first and despawn second.
    EXPECT_TRUE(activeDuringCallback);
    EXPECT_FALSE(spawned->ActiveSelf());
    EXPECT_EQ(SimplePool::Find(effectTemplate)->InactiveCount(), idle + 1);
}

TEST_F(ParticleCallbackFixture, NoDespawnKeepsTheEffectWhereItIs) {
    platform::GameObject* spawned = SimplePool::Spawn(effectTemplate, {0, 0, 0});
    int calls = 0;
    ParticleSystemCallback* callback = CallbackOf(spawned);
    // The flag drops only the return to the pool; the callback still runs once and the root stays
    // active.
    callback->IsNoDespawn = true;
    callback->SetCallback([&] { ++calls; });
    world.StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(spawned->ActiveSelf());
}

TEST_F(ParticleCallbackFixture, SetRootObjectMakesTheEffectItsOwnRoot) {
    platform::GameObject* lone = platform::GameObject::Create("Spark");
    // Disable differs from the fixture's Callback, so the last check shows that GetStopAction
    // reports what this particle system is set to.
    lone->AddComponent<ParticleSystem>()->stopAction = ParticleStopAction::Disable;
    auto* callback = lone->AddComponent<ParticleSystemCallback>();
    callback->SetRootObject();
    EXPECT_EQ(callback->rootObject.Get(), lone);
    EXPECT_EQ(callback->GetStopAction(), ParticleStopAction::Disable);
}

TEST_F(ParticleCallbackFixture, ACopyDoesNotCarryTheOriginalsCallback) {
    // Set on the template before copying. The copy must start with an empty callback, or a spawned
    // effect would run an action meant for another, while its root reference must move to the
    // copy.
    CallbackOf(effectTemplate)->SetCallback([] {});
    platform::GameObject* copy = platform::GameObject::Instantiate(*effectTemplate);
    EXPECT_FALSE(CallbackOf(copy)->actionCallback);
    EXPECT_EQ(CallbackOf(copy)->rootObject.Get(), copy);
}

}  // namespace
}  // namespace qf::test
