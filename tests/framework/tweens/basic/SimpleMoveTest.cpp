/*
 * Checks moves between two points, along all axes or a single one, in world or local space, and
 * what becomes of them when the target is hidden or destroyed. The AnimationExtensions calls build
 * the animation, and Play or UpdateManual then writes the transform. A hidden target stops its
 * animation for good, without the callback, whereas a destroyed one only stops being written and
 * the timeline still completes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/ui/RectTransform.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using platform::GameObject;

using qf::test::Near;

TEST(SimpleMove, SingleAxisMovesLeaveTheOtherAxesToOtherAnimations) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    o->transform().SetPosition({1, 2, 3});
    auto x = AnimationExtensions::DOMoveX(o->transform(), 0, 5);
    auto y = AnimationExtensions::DOMoveY(o->transform(), 2, -2);
    // The axes that x does not move are filled in from the object's position when the animation is
    // made.
    EXPECT_EQ(x->Start(), glm::vec3(0, 2, 3));
    EXPECT_EQ(x->End(), glm::vec3(5, 2, 3));
    x->SetCurve(PresetCurves::Linear()).SetDuration(1);
    y->SetCurve(PresetCurves::Linear()).SetDuration(2);
    x->Play();
    y->Play();
    world.StepFrames(32);
    // After half a second x is halfway to 5, and y, which takes two seconds, has gone a quarter of
    // the way from 2 to -2. Had either move written the whole vector, it would have undone the
    // other's axis.
    EXPECT_TRUE(Near(o->transform().Position(), {2.5f, 1, 3}));
    world.StepFrames(32);
    EXPECT_TRUE(Near(o->transform().Position(), {5, 0, 3}));
    EXPECT_EQ(x->PositionCached().x, 5.0f);
}

TEST(SimpleMove, LocalMovesWorkInTheParentsSpaceAndPlainMovesInTheWorld) {
    qf::test::TweenWorld world;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({1, 1, 1});

    auto local = AnimationExtensions::DOMoveLocalY(child->transform(), 1, 3);
    EXPECT_TRUE(local->IsLocal());
    EXPECT_EQ(local->MoveAxis(), BaseFeatures::DOAnimations::Basic::SimpleMove::Axis::AXIS_Y);
    local->UpdateManual(1);
    EXPECT_TRUE(Near(child->transform().LocalPosition(), {1, 3, 1}));
    // The parent scales by 2 and shifts x by 10, so local (1, 3, 1) becomes (10 + 2, 6, 2) in the
    // world.
    EXPECT_TRUE(Near(child->transform().Position(), {12, 6, 2}));

    AnimationExtensions::DOMove(child->transform(), {0, 0, 0}, {4, 4, 4})->UpdateManual(1);
    EXPECT_TRUE(Near(child->transform().Position(), {4, 4, 4}));
    // The way back: (4 - 10) / 2 = -3 for x and 4 / 2 = 2 for y and z.
    EXPECT_TRUE(Near(child->transform().LocalPosition(), {-3, 2, 2}));
}

TEST(SimpleMove, ATargetHiddenInTheHierarchyStopsItsAnimationWithoutCallback) {
    struct Case {
        std::string name;
        std::function<BaseFeatures::AnimationPtr(platform::Transform&)> make;
    };
    const Case cases[] = {
        {"move",
         [](platform::Transform& t) {
             return AnimationExtensions::DOMove(t, {}, {1, 1, 1});
         }},
        {"move x", [](platform::Transform& t) { return AnimationExtensions::DOMoveX(t, 0, 1); }},
        {"scale",
         [](platform::Transform& t) {
             return AnimationExtensions::DOScale(t, {}, {2, 2, 2});
         }},
        {"rotate",
         [](platform::Transform& t) {
             return AnimationExtensions::DORotate(t, {}, {0, 90, 0});
         }},
        {"anchored",
         [](platform::Transform& t) {
             return AnimationExtensions::DOAnchoredMove(t, {}, {5, 5, 0});
         }},
    };
    for (const Case& c : cases) {
        qf::test::TweenWorld world;
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", &parent->transform());
        // The anchored case needs a RectTransform. It is put in place before the animation is
        // made, so that every kind works on the transform that stays.
        child->ReplaceTransform<platform::ui::RectTransform>();
        bool done = false;
        auto a = c.make(child->transform());
        a->OnComplete([&] { done = true; });
        a->Play();
        world.StepFrames(10);
        // The state is recorded after ten frames of movement, so both a jump to the end and a
        // return to the start would show up against it.
        const glm::mat4 before = child->transform().LocalToWorldMatrix();
        const glm::vec2 anchored =
            static_cast<platform::ui::RectTransform&>(child->transform()).AnchoredPosition();
        // Only the parent is switched off; the child's own flag stays on. The animation must
        // therefore go by whether the target is active in the hierarchy.
        parent->SetActive(false);
        world.StepFrames(1);
        EXPECT_FALSE(a->IsPlaying()) << c.name;
        EXPECT_FALSE(world.driver->IsRegistered(child->GetInstanceID())) << c.name;
        // Showing the target again must not revive the animation, and two seconds leave time for a
        // revived one to be seen.
        parent->SetActive(true);
        world.StepSeconds(2);
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(child->transform().LocalToWorldMatrix(), before) << c.name;
        EXPECT_EQ(static_cast<platform::ui::RectTransform&>(child->transform()).AnchoredPosition(),
                  anchored)
            << c.name;
    }
}

TEST(SimpleMove, PlayingOnAnInactiveObjectStopsAtOnceAndNeverCallsBack) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    bool done = false;
    auto a = AnimationExtensions::DOMove(o->transform(), {}, {1, 1, 1});
    a->OnComplete([&] { done = true; });
    // Play has to notice the inactive target itself and stop before it subscribes, so no later
    // step is needed to clear it up.
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->SubscriptionCount(), 0u) << "stopped before it was registered";
    EXPECT_FALSE(world.driver->IsRegistered(o->GetInstanceID()));
    // Shown again before the next frame: a stopped animation must not move it after all.
    o->SetActive(true);
    world.StepSeconds(2);
    EXPECT_FALSE(done);
    // The move would have ended at (1, 1, 1), so a position still at zero shows that it did not
    // run.
    EXPECT_EQ(o->transform().Position(), glm::vec3(0));
}

TEST(SimpleMove, ADestroyedTargetIsLeftAloneWhileTheTimelineRunsOn) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    // Read now, because the object cannot be asked for its id once it is destroyed.
    const int key = o->GetInstanceID();
    bool done = false;
    auto a = AnimationExtensions::DOMove(o->transform(), {}, {1, 1, 1});
    a->SetDuration(0.5f).OnComplete([&] { done = true; });
    a->Play();
    world.StepFrames(3);
    GameObject::Destroy(o);
    // The timeline has under half a second left, so one second brings it to completion, which also
    // removes its registration.
    world.StepSeconds(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(world.driver->IsRegistered(key));
}

}  // namespace
