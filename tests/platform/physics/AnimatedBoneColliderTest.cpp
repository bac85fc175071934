// A hurt box on a bone that an animation moves is found where the bone is, in the same frame:
// the physics step runs after the animators.
#include <gtest/gtest.h>

#include <array>

#include "platform/anim/AnimatorRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace qf::test {
namespace {

using platform::physics::Collider;
using platform::physics::Physics;

int CollidersAt(float x) {
    std::array<Collider*, 4> found{};
    return Physics::OverlapBox({x, 0, 0}, glm::vec3(0.02f), found);
}

TEST(AnimatedBoneCollider, FollowsTheBoneTheClipMoves) {
    HeadlessWorld world;
    Figure figure;  // its idle clip moves "Main/Arm" from x 0 to 1 over a second
    auto* box = figure.arm->gameObject().AddComponent<platform::physics::BoxCollider>();
    box->SetSize(glm::vec3(0.1f));
    box->SetIsTrigger(true);

    world.StepFrames(2);
    EXPECT_EQ(CollidersAt(figure.ArmX()), 1);

    world.StepSeconds(0.5f);
    const float x = figure.ArmX();
    ASSERT_GT(x, 0.4f);
    EXPECT_EQ(CollidersAt(x), 1) << "the box is where the bone is now";
    EXPECT_EQ(CollidersAt(0.0f), 0) << "and no longer where it started";
}

}  // namespace
}  // namespace qf::test
