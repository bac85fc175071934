/*
 * Checks how animations react when their target object is hidden, shown again, given a new
 * transform or destroyed while they play. They are made through AnimationExtensions, and a
 * TargetWatch component on the object goes with them. Two outcomes must stay apart: a target found
 * hidden at a step stops the animation without its callback, while a destroyed target is no longer
 * written but the timeline still runs on and completes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TargetWatch.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using platform::GameObject;

// Hidden by a callback earlier in the same run: the move must not write its target once more.
TEST(TargetWatch, ATargetHiddenDuringTheRunStopsItsMoveBeforeItWrites) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto hider = qf::test::MakeRecording(1, 0.0f);  // completes on its second step
    hider->OnComplete([o] { o->SetActive(false); });
    // Played before the move, so that on the second frame its callback hides the object ahead of
    // the move's own step.
    hider->Play();
    auto move = AnimationExtensions::DOMove(o->transform(), {0, 0, 0}, {64, 0, 0});
    move->SetCurve(PresetCurves::Linear()).SetDuration(1);
    move->Play();
    world.StepFrames(1);
    // The move covers 64 units in 64 frames, one a frame, so a stray write on the next frame would
    // show as x going from 1 to 2.
    const glm::vec3 before = o->transform().Position();
    world.StepFrames(1);
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_EQ(o->transform().Position(), before);
}

// Play finds the target shown and writes it; hidden before the first step, it must be asked again.
TEST(TargetWatch, ATargetHiddenBetweenPlayAndTheFirstStepStopsEveryFlatKind) {
    struct Case {
        const char* name;
        std::function<BaseFeatures::AnimationPtr(platform::Transform&)> make;
    };
    const Case cases[] = {
        {"world move",
         [](platform::Transform& t) {
             return AnimationExtensions::DOMove(t, {}, {64, 0, 0});
         }},
        {"local move",
         [](platform::Transform& t) {
             auto move = AnimationExtensions::DOMove(t, {}, {64, 0, 0});
             move->SetLocal();
             return move;
         }},
        {"scale",
         [](platform::Transform& t) {
             return AnimationExtensions::DOScale(t, {}, {64, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        qf::test::TweenWorld world;
        GameObject* watched = GameObject::Create("watched");  // its watch is there before Play
        // Scaling from 1 to 1 leaves the matrix as it was and serves only to put a watch on this
        // object. The fresh object gets its watch from the animation under test, so both ways into
        // the watch are covered.
        AnimationExtensions::DOScale(watched->transform(), {1, 1, 1}, {1, 1, 1})->Play();
        for (GameObject* o : {watched, GameObject::Create("fresh")}) {
            bool done = false;
            auto a = c.make(o->transform());
            a->SetCurve(PresetCurves::Linear()).SetDuration(1).OnComplete([&] { done = true; });
            a->Play();
            // Taken after Play, because Play itself writes the start value; the scale case, for
            // one, starts from zero.
            const glm::mat4 atPlay = o->transform().LocalToWorldMatrix();
            o->SetActive(false);
            world.StepFrames(2);
            EXPECT_FALSE(a->IsPlaying()) << c.name << " on " << o->Name();
            // Shown again for twice the duration: an animation that had merely paused would now
            // finish, set done and change the matrix.
            o->SetActive(true);
            world.StepSeconds(2);
            EXPECT_FALSE(done) << c.name << " on " << o->Name();
            EXPECT_EQ(o->transform().LocalToWorldMatrix(), atPlay) << c.name << " on " << o->Name();
        }
    }
}

TEST(TargetWatch, ATargetHiddenAndShownBetweenFramesKeepsItsAnimationPlaying) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto scale = AnimationExtensions::DOScale(o->transform(), {1, 1, 1}, {3, 3, 3});
    scale->SetCurve(PresetCurves::Linear()).SetDuration(1);
    scale->Play();
    world.StepFrames(32);
    // Both changes fall between two steps, so the next step finds the target active. The 32 frames
    // before and the 32 after make up the full second, and the scale must arrive at 3.
    o->SetActive(false);
    o->SetActive(true);
    world.StepFrames(32);
    EXPECT_TRUE(qf::test::Near(o->transform().LocalScale(), {3, 3, 3}));
}

TEST(TargetWatch, ATargetDestroyedWhileHiddenIsNeverWrittenAgain) {
    qf::test::TweenWorld world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    GameObject* other = GameObject::Create("other");
    bool done = false;
    auto move = AnimationExtensions::DOMove(child->transform(), {}, {1, 1, 1});
    move->SetDuration(0.5f).OnComplete([&] { done = true; });
    move->Play();
    // A second target keeps the watches' count moving while the first lies dead.
    auto alive = AnimationExtensions::DOMove(other->transform(), {}, {2, 2, 2});
    alive->SetCurve(PresetCurves::Linear()).SetDuration(1);
    alive->Play();
    world.StepFrames(3);
    GameObject::Destroy(child);  // destroyed at the end of the frame, still active until then
    world.StepFrames(1);
    // Switching the parent off and on sends an activity change through the hierarchy in which the
    // dead child stood. Neither the child's move nor the other object's may be upset by it.
    parent->SetActive(false);
    parent->SetActive(true);
    // Long enough for both timelines, the dead target's 0.5 s and the living one's 1 s.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(done) << "the timeline of a dead target runs on to its end";
    EXPECT_TRUE(qf::test::Near(other->transform().Position(), {2, 2, 2}));
}

// A move made on a watched object takes its handle from the watch: it must write the target
// and still see it die.
TEST(TargetWatch, AMoveMadeOnAWatchedTargetWritesItUntilItIsDestroyed) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    // The watch has to exist before the move is made, or the move would not take its handle from
    // it.
    BaseFeatures::TargetWatch::Ensure(*o);
    bool done = false;
    auto move = AnimationExtensions::DOMove(o->transform(), {0, 0, 0}, {64, 0, 0});
    move->SetCurve(PresetCurves::Linear()).SetDuration(0.5f).OnComplete([&] { done = true; });
    move->Play();
    world.StepFrames(8);
    // 8 frames are 0.125 s, a quarter of the 0.5 s duration, and a quarter of 64 is 16.
    EXPECT_TRUE(qf::test::Near(o->transform().Position(), {16, 0, 0}));
    GameObject::Destroy(o);
    world.StepSeconds(1);
    EXPECT_TRUE(done) << "the timeline of a dead target runs on to its end";
}

// The watch's handle names the transform it saw; one put in its place since must get its own.
TEST(TargetWatch, AMoveOnATransformReplacedSinceTheWatchWritesTheNewOne) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    BaseFeatures::TargetWatch::Ensure(*o);
    // Replaced after the watch was set up, so the watch still refers to the old transform when the
    // move is made.
    auto* rect = o->ReplaceTransform<platform::ui::RectTransform>();
    auto move = AnimationExtensions::DOMove(*rect, {0, 0, 0}, {64, 0, 0});
    move->SetCurve(PresetCurves::Linear()).SetDuration(1);
    move->Play();
    world.StepFrames(32);
    EXPECT_TRUE(move->IsPlaying());
    // Half of the second has passed, hence 32 of 64. The position is read from the new transform,
    // which shows that the writes reach it.
    EXPECT_TRUE(qf::test::Near(rect->Position(), {32, 0, 0}));
}

TEST(TargetWatch, IsAddedOncePerObjectAndCopiedWithIt) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    // Three animations on one object must share a single watch instead of adding one each.
    for (int i = 0; i < 3; ++i) AnimationExtensions::DOMove(o->transform(), {}, {1, 1, 1})->Play();
    EXPECT_EQ(o->GetComponents<BaseFeatures::TargetWatch>().size(), 1u);
    // The copy must carry exactly one watch too, and copying it must not log that a component
    // cannot be copied.
    GameObject* copy = GameObject::Instantiate(*o);
    EXPECT_EQ(copy->GetComponents<BaseFeatures::TargetWatch>().size(), 1u);
    EXPECT_FALSE(world.Logged("cannot be copied"));
}

}  // namespace
