#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TriggerEvent.h"
#include "framework/tweens/TweenWorld.h"
#include "framework/tweens/basic/SimpleMove.h"
#include "platform/core/GameObject.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using platform::GameObject;
using qf::test::MakeRecording;
using qf::test::RecordingAnimation;
using qf::test::TweenWorld;

// A caller's class derived from a catalogue kind keeps its own OnUpdate: the kind's pool, which
// calls the catalogue's by name, must not take it.
class CountingMove : public BaseFeatures::DOAnimations::Basic::SimpleMove {
  public:
    using SimpleMove::SimpleMove;
    void OnUpdate(float evaluate) override {
        ++updates;
        SimpleMove::OnUpdate(evaluate);
    }
    int updates = 0;
};

// A linear move of `o` from 0 to 64 along x over a second, played and stepped eight frames in.
std::shared_ptr<BaseFeatures::DOAnimations::Basic::SimpleMove> PlayedMoveEightFramesIn(
    TweenWorld& world, GameObject& o) {
    auto move = AnimationExtensions::DOMove(o.transform(), {0, 0, 0}, {64, 0, 0});
    move->SetCurve(PresetCurves::Linear()).SetDuration(1);
    move->Play();
    world.StepFrames(8);
    return move;
}

TEST(AnimationRunner, AClassDerivedFromAKindStepsThroughItsOwnUpdate) {
    TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto move = std::make_shared<CountingMove>(o->transform(), glm::vec3(0), glm::vec3(4, 0, 0));
    move->SetCurve(PresetCurves::Linear()).SetDuration(0.25f);
    move->Play();
    world.StepFrames(16);
    EXPECT_EQ(move->updates, 17) << "the value at Play and sixteen steps";
    EXPECT_TRUE(qf::test::Near(o->transform().Position(), {4, 0, 0}));
}

TEST(AnimationRunner, SettersOnAPlayingAnimationReachItsRunningTimeline) {
    TweenWorld world;
    auto a = MakeRecording(1, 1.0f);
    a->Play();
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(a->ElapsedTime(), 4.0f / 64.0f);
    a->SetDuration(0.5f).SetSpeed(2.0f);
    a->SetCurve(PresetCurves::PingPong());
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(a->ElapsedTime(), 20.0f / 64.0f);
    EXPECT_FLOAT_EQ(a->applied.back(), PresetCurves::PingPong()->Evaluate(20.0f / 64.0f));
}

// A move played without triggers steps on the short path, which does not look for them: triggers
// given while it plays must still fire, once.
TEST(AnimationRunner, TriggersGivenToAPlayingMoveFire) {
    TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto move = PlayedMoveEightFramesIn(world, *o);
    int fired = 0;
    move->OnEventTrigger(BaseFeatures::MakeTriggerEvents({{0.25f, [&] { ++fired; }}}));
    world.StepFrames(8);
    EXPECT_EQ(fired, 0) << "a quarter of the way is not past it";
    world.StepFrames(1);
    EXPECT_EQ(fired, 1);
    world.StepFrames(64);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(qf::test::Near(o->transform().Position(), {64, 0, 0}));
}

TEST(AnimationRunner, AKilledAnimationKeepsItsTimeAndPlaysAgainFromItsStart) {
    TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto move = PlayedMoveEightFramesIn(world, *o);
    AnimationExtensions::DOKill(*o->GetComponent<platform::Transform>());
    EXPECT_EQ(move->SubscriptionCount(), 0u);
    EXPECT_FLOAT_EQ(move->ElapsedTime(), 8.0f / 64.0f);
    move->Play();  // before the killed entry is collected
    EXPECT_EQ(move->SubscriptionCount(), 1u);
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 1u);
    world.StepFrames(2);
    EXPECT_TRUE(qf::test::Near(o->transform().Position(), {2, 0, 0}));
}

TEST(AnimationRunner, KindsMixedInOneFrameEachStepOncePerPlay) {
    TweenWorld world;
    GameObject* o = GameObject::Create("o");
    std::vector<float> values;
    auto progression = AnimationExtensions::DOFloatProgression(
        o->transform(), 0, 1, [&](float v) { values.push_back(v); });
    progression->SetCurve(PresetCurves::Linear()).SetDuration(1);
    auto scale = AnimationExtensions::DOScale(o->transform(), {0, 0, 0}, {64, 64, 64});
    scale->SetCurve(PresetCurves::Linear()).SetDuration(1);
    auto keyed =
        AnimationExtensions::DOMove(o->transform(), {{0, glm::vec3(0)}, {1, glm::vec3(64)}});
    keyed->SetCurve(PresetCurves::Linear()).SetDuration(1);
    progression->Play();
    scale->Play();
    scale->Play();
    keyed->Play();
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 4u);
    world.StepFrames(4);
    EXPECT_EQ(values.size(), 5u);
    EXPECT_TRUE(qf::test::Near(o->transform().LocalScale(), glm::vec3(8)));
    EXPECT_TRUE(qf::test::Near(o->transform().Position(), glm::vec3(4)));
}

// The runner alone keeps a playing animation alive; a kill lets go of it only at the collection,
// and not at all when it was played again before that.
TEST(AnimationRunner, HoldsWhatItStepsUntilTheLastEntryNamingItIsCollected) {
    TweenWorld world;
    auto replayed = MakeRecording(1, 1.0f);
    auto killed = MakeRecording(2, 1.0f);
    std::weak_ptr<BaseFeatures::BaseAnimation> replayedWeak = replayed;
    std::weak_ptr<BaseFeatures::BaseAnimation> killedWeak = killed;
    replayed->Play();
    killed->Play();
    RecordingAnimation* stepped = replayed.get();
    replayed.reset();
    killed.reset();
    world.StepFrames(1);
    ASSERT_FALSE(replayedWeak.expired()) << "held while it plays";
    AnimationExtensions::DOKill(1);
    AnimationExtensions::DOKill(2);
    replayedWeak.lock()->Play();  // played again before its killed entry is collected
    const std::size_t before = stepped->applied.size();
    world.StepFrames(2);
    EXPECT_TRUE(killedWeak.expired()) << "freed once its entry was collected";
    ASSERT_FALSE(replayedWeak.expired());
    EXPECT_EQ(stepped->applied.size(), before + 2);
    EXPECT_EQ(world.driver->UpdateEvent().Count(), 1u);
}

}  // namespace
