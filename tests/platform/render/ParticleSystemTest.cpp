/*
 * Steps a headless world to drive one particle system and checks its emission, motion, stopping
 * and the look of ageing particles. The fixture sets up an object with a fixed seed, 30 particles
 * a second and a lifetime of half a second; the tests change further settings before they call
 * Play. Expected counts and waiting times follow from those two numbers, so changing them in SetUp
 * means working through the tests again.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::render::Particle;
using platform::render::ParticleStopAction;
using platform::render::ParticleSystem;

// Counts the stop message a callback stop action sends.
class StopListener : public platform::Component {
  public:
    int calls = 0;
    // Answers false to other messages, so `calls` counts nothing but the stop message.
    bool ReceiveMessage(std::string_view method, float) override {
        if (method != "OnParticleSystemStopped") return false;
        ++calls;
        return true;
    }
};

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.BuildScene("Effects", [this] {
            object = platform::GameObject::Create("Sparks");
            ps = object->AddComponent<ParticleSystem>();
            // A fixed seed keeps the random choices the same from run to run.
            ps->SetSeed(5u);
            ps->rateOverTime = 30;
            ps->startLifetime = 0.5f;
            // Nothing is emitted until a test calls Play, which leaves room to change settings
            // first.
            ps->playOnAwake = false;
        });
    }
    HeadlessWorld world;
    platform::GameObject* object = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
    ps->Play();
    world.StepSeconds(0.25f);
    // 7.5 particles are due but the count is whole; the tolerance accepts 6 to 9.
    EXPECT_NEAR(ps->ParticleCount(), 30 * 0.25f, 1.5f);
    // A full second more is twice the lifetime, so the first particles have died and births
    // balance deaths at about 15.
    world.StepSeconds(1.0f);
    // Steady state: rate × lifetime alive at once.
    EXPECT_NEAR(ps->ParticleCount(), 30 * 0.5f, 1.5f);
    for (const Particle& p : ps->Particles()) EXPECT_LT(p.age, p.lifetime);
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongTheForwardConeAtTheirSpeed) {
    // A zero angle narrows the cone to a line, which leaves one known direction to check.
    ps->coneAngle = 0;
    ps->startSpeed = 4;
    object->transform().SetLocalEulerAngles({-90, 0, 0});  // forward is up
    ps->Play();
    world.StepFrames(3);
    ASSERT_GT(ps->ParticleCount(), 0);
    const Particle& p = ps->Particles().front();
    EXPECT_NEAR(p.velocity.y, 4.0f, 1e-4f);
    // Measured against the particle's own age, so the frame in which it was born does not matter.
    EXPECT_NEAR(p.position.y, 4.0f * p.age, 1e-3f);
}

TEST_F(ParticleSystemTest, StoppingLetsTheLiveParticlesDieThenNotifiesOnce) {
    // The end is reported in two ways, a message to components on the object and the `stopped`
    // event, and both are counted.
    auto* listener = object->AddComponent<StopListener>();
    ps->stopAction = ParticleStopAction::Callback;
    int stoppedEvents = 0;
    ps->stopped.Subscribe([&stoppedEvents] { ++stoppedEvents; });
    ps->Play();
    // Shorter than the 0.5 s lifetime, so the first particles are still alive when Stop is called.
    world.StepSeconds(0.3f);
    ps->Stop();
    const int alive = ps->ParticleCount();
    ASSERT_GT(alive, 0);
    world.StepFrames(1);
    EXPECT_LE(ps->ParticleCount(), alive) << "nothing new after Stop";
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(stoppedEvents, 0) << "not while particles live";
    // Longer than one lifetime, so even a particle born just before Stop is gone.
    world.StepSeconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(stoppedEvents, 1);
    EXPECT_EQ(listener->calls, 1);
    // Further steps after the end must not raise the event again.
    world.StepSeconds(0.5f);
    EXPECT_EQ(stoppedEvents, 1);
}

TEST_F(ParticleSystemTest, ANonLoopingEffectEndsAfterItsDuration) {
    ps->loop = false;
    ps->duration = 0.2f;
    ps->stopAction = ParticleStopAction::Disable;
    ps->Play();
    // The 0.2 s of emission, the 0.5 s that the last particle lives, and 0.1 s to spare.
    world.StepSeconds(0.2f + 0.5f + 0.1f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ParticleSystemTest, SizeAndColourMoveOverEachParticlesLife) {
    ps->startSize = 2.0f;
    ps->endSizeMultiplier = 0.5f;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    struct Case {
        float age;
        float size;
        platform::Color colour;
    };
    // Size runs in a straight line from 2.0 to 2.0 * 0.5 = 1.0, so halfway it is 1.5. Colour and
    // alpha blend the same way.
    const Case cases[] = {
        {0.0f, 2.0f, {1, 0, 0, 1}},
        {0.5f, 1.5f, {0.5f, 0, 0.5f, 0.5f}},
        {1.0f, 1.0f, {0, 0, 1, 0}},
        {3.0f, 1.0f, {0, 0, 1, 0}},  // past its lifetime it keeps the end look
    };
    for (const Case& c : cases) {
        // Size and colour depend on the particle's age and lifetime and on the system's settings,
        // so a particle made by hand will do and no time has to pass.
        Particle p;
        p.lifetime = 1.0f;
        p.age = c.age;
        EXPECT_FLOAT_EQ(ps->SizeAt(p), c.size) << c.age;
        const platform::Color got = ps->ColorAt(p);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.age;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.age;
        EXPECT_FLOAT_EQ(got.a, c.colour.a) << c.age;
    }
}

}  // namespace
}  // namespace qf::test
