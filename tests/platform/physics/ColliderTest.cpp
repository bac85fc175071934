/*
 * Checks that colliders in the physics world keep up with the objects that carry them as those
 * move, scale, switch off, get copied or are destroyed. The tests place boxes, then probe from
 * outside with a narrow downward cast and with the world's collider count. Moving or scaling an
 * active object is followed by one frame before the probe, while shape edits, destruction and
 * activation are probed with no frame between.
 */
#include "platform/physics/Collider.h"

#include <array>

#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/PhysicsWorld.h"

namespace qf::test {
namespace {

using platform::GameObject;
using platform::physics::BoxCollider;
using platform::physics::Collider;
using platform::physics::Physics;
using platform::physics::PhysicsWorld;
using platform::physics::RaycastHit;

// What a small box cast straight down from high above `x, z` meets.
int HitsBelow(float x, float z, std::array<RaycastHit, 10>& hits) {
    // The cast box is 0.1 wide and travels from y = 20 down to y = -20, so a hit depends on x and
    // z alone for boxes near the ground.
    return Physics::BoxCast({x, 20, z}, glm::vec3(0.05f), {0, -1, 0}, hits, {}, 40.0f);
}
int HitsBelow(float x, float z) {
    std::array<RaycastHit, 10> hits;
    return HitsBelow(x, z, hits);
}

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, AChildColliderFollowsItsParentAtTheNextStep) {
    GameObject* enemy = GameObject::Create("enemy");
    Box("hurt zone", {.position = {0, 1, 0}, .parent = &enemy->transform()});
    ASSERT_EQ(HitsBelow(0, 0), 1);

    // Only the parent moves. The child has to arrive at x = 5 through the hierarchy, and the frame
    // below is what carries the new pose into the physics world.
    enemy->transform().SetPosition({5, 0, 0});
    world.StepFrames(1);

    EXPECT_EQ(HitsBelow(0, 0), 0);
    EXPECT_EQ(HitsBelow(5, 0), 1);
}

TEST_F(ColliderTest, TakesTheLossyScaleOfItsParents) {
    GameObject* root = GameObject::Create("root");
    Box("scaled", {.parent = &root->transform()});
    EXPECT_EQ(HitsBelow(1.5f, 0), 0);

    // A unit box reaches 0.5 from its centre. Scaled by 4 along x it reaches 2, so the probe at x
    // = 1.5 now hits, while z still ends at 0.5.
    root->transform().SetLocalScale({4, 1, 1});
    world.StepFrames(1);

    EXPECT_EQ(HitsBelow(1.5f, 0), 1);
    EXPECT_EQ(HitsBelow(0, 1.5f), 0);
}

TEST_F(ColliderTest, CentreAndSizeChangesApplyAtOnce) {
    BoxCollider* box = Box("box", {});
    box->SetCenter({3, 0, 0});
    EXPECT_EQ(HitsBelow(0, 0), 0);
    EXPECT_EQ(HitsBelow(3, 0), 1);
    // Size grows around the moved centre: 3 ± 4 spans x from -1 to 7, which takes in 6.5.
    box->SetSize({8, 1, 1});
    EXPECT_EQ(HitsBelow(6.5f, 0), 1);
}

TEST_F(ColliderTest, DestroyedObjectsLeaveTheWorldAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    Box("child", {.position = {2, 0, 0}, .parent = &parent->transform()});
    Box("alone", {});
    ASSERT_EQ(HitsBelow(2, 0), 1);

    GameObject::Destroy(parent);
    // Here the collider itself is passed to Destroy, not its object, and it must vanish from
    // queries just as early.
    GameObject::Destroy(Box("component only", {.position = {4, 0, 0}}));

    // Destroy finishes at the end of the frame; queries stop seeing them now.
    EXPECT_EQ(HitsBelow(2, 0), 0);
    EXPECT_EQ(HitsBelow(4, 0), 0);
    EXPECT_EQ(HitsBelow(0, 0), 1);
    world.StepFrames(1);
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 1u);
}

TEST_F(ColliderTest, DeactivatedObjectsLeaveAtOnceAndComeBackWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    Collider* child = Box("child", {.parent = &parent->transform()});
    ASSERT_EQ(PhysicsWorld::Instance().ColliderCount(), 1u);

    parent->SetActive(false);
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 0u);
    EXPECT_EQ(HitsBelow(0, 0), 0);

    // Moved while inactive, so reactivation has to read the current pose rather than the one the
    // collider left with.
    parent->transform().SetPosition({3, 0, 0});
    parent->SetActive(true);
    // Back where its object is now, without waiting for a step.
    EXPECT_EQ(HitsBelow(3, 0), 1);
    EXPECT_EQ(HitsBelow(0, 0), 0);

    child->SetEnabled(false);
    EXPECT_EQ(HitsBelow(3, 0), 0);
}

TEST_F(ColliderTest, ASceneLoadTakesOutWhatItDestroysAndKeepsWhatSurvives) {
    world.BuildScene("Arena", [] {});
    Box("arena wall", {});
    Collider* kept = Box("survivor", {.position = {3, 0, 0}});
    // The survivor is marked before the next scene is built, since that build destroys the
    // unmarked wall.
    GameObject::DontDestroyOnLoad(&kept->gameObject());

    world.BuildScene("Next", [] {});

    EXPECT_EQ(HitsBelow(0, 0), 0);
    EXPECT_EQ(HitsBelow(3, 0), 1);
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 1u);
}

TEST_F(ColliderTest, CopiesKeepTheShapeAndJoinTheWorldOnTheirOwn) {
    BoxCollider* original = Box("template", {.size = {2, 1, 2}, .trigger = true});
    original->SetCenter({0, 0, 1});

    GameObject* copy =
        GameObject::Instantiate(original->gameObject(), glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
    auto* copied = copy->GetComponent<BoxCollider>();

    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsTrigger());
    EXPECT_EQ(copied->Size(), glm::vec3(2, 1, 2));
    std::array<RaycastHit, 10> hits;
    // The copy's box spans z from 0 to 2. Losing the centre would end it at z = 1 and losing the
    // size at z = 1.5, so a probe at 1.8 needs both.
    ASSERT_EQ(HitsBelow(10, 1.8f, hits), 1);
    EXPECT_EQ(hits[0].collider, copied);
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 2u);
}

// Uses plain TEST because the fixture would hold a world of its own open throughout.
TEST(ColliderEngineTest, AnEngineEndingTakesItsCollidersOut) {
    {
        HeadlessWorld first;
        GameObject::Create("a")->AddComponent<BoxCollider>();
        GameObject::Create("b")->AddComponent<BoxCollider>();
        ASSERT_EQ(PhysicsWorld::Instance().ColliderCount(), 2u);
    }
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 0u);

    HeadlessWorld second;
    GameObject::Create("c")->AddComponent<BoxCollider>();
    std::array<RaycastHit, 10> hits;
    // All three boxes sit at the origin, so leftovers from the first engine would raise this count
    // above 1.
    ASSERT_EQ(HitsBelow(0, 0, hits), 1);
    EXPECT_EQ(hits[0].collider->gameObject().Name(), "c");
}

}  // namespace
}  // namespace qf::test
