/*
 * Checks moves along a Bezier curve, where the number of points picks the formula: three for a
 * quadratic, four for a cubic. Positions are compared with the formula written out, by setting the
 * factor directly or by playing.
 */
#include <gtest/gtest.h>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TweenWorld.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using platform::GameObject;

using qf::test::Near;

TEST(SimpleMoveBezier, FollowsTheQuadraticOrCubicCurve) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    const glm::vec3 p0{0, 0, 0}, p1{0, 4, 0}, p2{4, 4, 0}, p3{4, 0, 8};
    auto quadratic = AnimationExtensions::DOMoveBezier(o->transform(), {p0, p1, p2});
    quadratic->SetCurve(PresetCurves::Linear()).UpdateManual(0.5f);
    // At 0.5 the weights are 1/4, 1/2 and 1/4, which puts the object at (1, 3, 0).
    EXPECT_TRUE(Near(o->transform().Position(), 0.25f * p0 + 0.5f * p1 + 0.25f * p2));
    auto cubic = AnimationExtensions::DOMoveBezier(o->transform(), {p0, p1, p2, p3});
    cubic->SetCurve(PresetCurves::Linear()).UpdateManual(0.25f);
    const float t = 0.25f, u = 0.75f;
    EXPECT_TRUE(Near(o->transform().Position(),
                     u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3));
    // At 1 the weights of the first three points are zero, so the move ends on the last point.
    cubic->UpdateManual(1);
    EXPECT_TRUE(Near(o->transform().Position(), p3));
}

TEST(SimpleMoveBezier, NotUpdateXKeepsTheTargetsX) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    o->transform().SetPosition({7, 0, 0});
    auto a = AnimationExtensions::DOMoveBezier(o->transform(), {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}});
    a->NotUpdateX().SetCurve(PresetCurves::Linear()).SetDuration(0.5f);
    a->Play();
    world.StepFrames(16);
    // Halfway, y is 0.5 * 2 + 0.25 * 4 = 2 and z is 0.5 * 3 + 0.25 * 6 = 3. The curve's own x
    // would be 1, but the object keeps its 7.
    EXPECT_TRUE(Near(o->transform().Position(), {7, 2, 3}));
    world.StepFrames(16);
    EXPECT_TRUE(Near(o->transform().Position(), {7, 4, 6}));
}

TEST(SimpleMoveBezier, AnyOtherPointCountLogsEachFrameAndGoesToTheOrigin) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    o->transform().SetPosition({5, 5, 5});
    auto a = AnimationExtensions::DOMoveBezier(o->transform(), {{1, 1, 1}, {2, 2, 2}});
    a->Play();
    world.StepFrames(3);
    EXPECT_EQ(o->transform().Position(), glm::vec3(0));
    // Play applies a value at once and logs the first message; the three frames add one each.
    EXPECT_EQ(world.CountLogged("points'Lengh invalid. Must is 3 or 4"), 4);
}

}  // namespace
