/*
 * Checks the two box queries: BoxCast, which sweeps a box along a direction, and OverlapBox, which
 * tests a box standing still. Both write into a buffer owned by the caller and return how many
 * entries they wrote, nearest first. The tests lay out named boxes, mostly along +z from the
 * origin, and compare names, distances, masks and trigger settings with what the layout predicts.
 */
#include "platform/physics/Physics.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsFixture.h"

namespace qf::test {
namespace {

using platform::physics::Collider;
using platform::physics::LayerMask;
using platform::physics::Physics;
using platform::physics::QueryTriggerInteraction;
using platform::physics::RaycastHit;

// Half extents, so the cast box is 0.2 wide and its front face starts 0.1 ahead of its centre.
constexpr glm::vec3 kHalf{0.1f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Pass the count the query returned: entries past it were not written by that query, and their
// collider must not be followed.
std::vector<std::string> Names(const RaycastHit* hits, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->gameObject().Name());
    return names;
}

class BoxCastTest : public PhysicsTest {};

TEST_F(BoxCastTest, WritesEveryHitNearestFirstWhateverTheOrderTheyWereMadeIn) {
    Box("far", {.position = {0, 0, 7}});
    Box("near", {.position = {0, 0, 2}});
    Box("middle", {.position = {0, 0, 4.5f}, .trigger = true});
    // Spans x from 2.5 to 3.5, well outside the cast's ±0.1, so it must be missing from the
    // result.
    Box("aside", {.position = {3, 0, 4}});

    std::array<RaycastHit, 10> hits;
    const int n = Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 10.0f);

    ASSERT_EQ(n, 3);
    EXPECT_THAT(Names(hits.data(), n), testing::ElementsAre("near", "middle", "far"));
    // The box's front face (z + 0.1) meets each box's near face (z − 0.5).
    EXPECT_NEAR(hits[0].distance, 2.0f - 0.5f - 0.1f, 0.01f);
    EXPECT_NEAR(hits[1].distance, 4.5f - 0.5f - 0.1f, 0.01f);
    EXPECT_NEAR(hits[2].distance, 7.0f - 0.5f - 0.1f, 0.01f);
}

TEST_F(BoxCastTest, AFullBufferKeepsTheNearestHits) {
    // Made farthest first, so a buffer filled in the order found would keep the wrong ones.
    for (int i = 15; i >= 1; --i)
        Box("box" + std::to_string(i),
            {.position = {0, 0, static_cast<float>(i)}, .size = glm::vec3(0.2f)});

    std::array<RaycastHit, 10> hits;
    const int n = Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 20.0f);

    // All 15 boxes lie within the range of 20, yet the return value stops at the buffer's size.
    // What remains must be box1 to box10.
    ASSERT_EQ(n, 10);
    for (int i = 0; i < n; ++i) EXPECT_EQ(Names(hits.data(), n)[i], "box" + std::to_string(i + 1));
}

TEST_F(BoxCastTest, HitRecordCarriesColliderObjectTagPointNormalAndDistance) {
    Collider* target =
        Box("target", {.position = {0, 0, 5}, .size = {2, 2, 1}, .tag = "Hurt_Level_2"});

    std::array<RaycastHit, 10> hits;
    ASSERT_EQ(Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 10.0f), 1);

    const RaycastHit& hit = hits[0];
    EXPECT_EQ(hit.collider, target);
    EXPECT_EQ(hit.gameObject(), &target->gameObject());
    EXPECT_EQ(hit.collider->Tag(), "Hurt_Level_2");
    // The target's near face is at 5 - 0.5 = 4.5, and the cast's front face starts at 0.1, leaving
    // 4.4 of travel. The hit point lies on the face itself, at 4.5.
    EXPECT_NEAR(hit.distance, 4.4f, 0.01f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-3f);
    // The normal points out of the struck face, back towards the cast.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(BoxCastTest, AColliderOverlappingTheStartCountsAtDistanceZero) {
    // Spans z from -0.2 to 0.8, so it already encloses the cast box at the start.
    Box("around", {.position = {0, 0, 0.3f}});
    Box("ahead", {.position = {0, 0, 3}});

    std::array<RaycastHit, 10> hits;
    const int n = Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 10.0f);

    ASSERT_EQ(n, 2);
    EXPECT_EQ(Names(hits.data(), n)[0], "around");
    EXPECT_EQ(hits[0].distance, 0.0f);
    // With no face struck on the way, the normal is the reverse of the cast direction.
    EXPECT_EQ(hits[0].normal, -kForward);
}

TEST_F(BoxCastTest, StopsAtMaxDistance) {
    Box("in reach", {.position = {0, 0, 3}});
    // Its near face at 11.5 would take 11.4 of travel, more than the 10 allowed.
    Box("out of reach", {.position = {0, 0, 12}});

    std::array<RaycastHit, 10> hits;
    const int n = Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 10.0f);

    EXPECT_THAT(Names(hits.data(), n), testing::ElementsAre("in reach"));
}

TEST_F(BoxCastTest, FollowsTheCastBoxOrientationAndTheCollidersRotation) {
    // A thin wall turned 90° about y lies along z; a cast beside it misses only while the wall is
    // taken unrotated.
    Collider* wall = Box("wall", {.position = {1, 0, 5}, .size = {4, 2, 0.2f}});
    wall->transform().SetEulerAngles({0, 90, 0});
    // The new rotation reaches the physics world with the next step.
    world.StepFrames(1);

    std::array<RaycastHit, 10> hits;
    // Unrotated, the wall would span x from -1 to 3 and be hit from here. Turned, it spans 0.9 to
    // 1.1, clear of the cast's ±0.1.
    EXPECT_EQ(Physics::BoxCast({0, 0, 0}, kHalf, kForward, hits, {}, 10.0f), 0);
    EXPECT_EQ(Physics::BoxCast({1, 0, 0}, kHalf, kForward, hits, {}, 10.0f), 1);
    // A long flat box turned to reach sideways touches the wall from x = 0.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The turn swings the box's 1.0 half length from z onto x, so it reaches x = 1 and meets the
    // wall's side at 0.9.
    EXPECT_EQ(Physics::BoxCast({0, 0, 0}, {0.1f, 0.1f, 1.0f}, kForward, hits, turned, 10.0f), 1);
}

// One choice of layers and trigger handling, with the names expected back in order of distance.
// The name also becomes part of the test's name, so it must be unique and free of spaces.
struct MaskCase {
    std::string name;
    std::vector<std::string_view> layers;
    QueryTriggerInteraction triggers;
    std::vector<std::string> expected;
};
// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as MaskCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxCastMaskTest : public PhysicsTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(BoxCastMaskTest, ReportsOnlyCollidersOnTheMaskedLayers) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Enemy"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Player"));
    Box("default", {.position = {0, 0, 2}});
    Box("enemy body", {.position = {0, 0, 4}, .layer = 8});
    Box("enemy hurt zone", {.position = {0, 0, 6}, .layer = 8, .trigger = true});
    Box("player", {.position = {0, 0, 8}, .layer = 9});

    const MaskCase& c = GetParam();
    // Zero selects no layer at all, so the case without layers expects an empty result.
    int mask = 0;
    // Names are looked up singly and their bits joined: "Default" and "Player" give 1 | (1 << 9) =
    // 513. A name with no layer contributes 0.
    for (std::string_view layer : c.layers) mask |= LayerMask::GetMask({layer});
    std::array<RaycastHit, 10> hits;
    const int n =
        Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 10.0f, mask, c.triggers);

    EXPECT_EQ(Names(hits.data(), n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, BoxCastMaskTest,
    testing::Values(MaskCase{"EnemyOnlyWithTriggers",
                             {"Enemy"},
                             QueryTriggerInteraction::Collide,
                             {"enemy body", "enemy hurt zone"}},
                    MaskCase{"EnemyOnlyWithoutTriggers",
                             {"Enemy"},
                             QueryTriggerInteraction::Ignore,
                             {"enemy body"}},
                    MaskCase{"DefaultAndPlayer",
                             {"Default", "Player"},
                             QueryTriggerInteraction::Collide,
                             {"default", "player"}},
                    MaskCase{"NoLayer", {}, QueryTriggerInteraction::Collide, {}},
                    MaskCase{"UnknownName", {"Nowhere"}, QueryTriggerInteraction::Collide, {}}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST_F(BoxCastTest, EverythingMaskSeesAllLayers) {
    Box("a", {.position = {0, 0, 2}, .layer = 3});
    Box("b", {.position = {0, 0, 4}, .layer = 31});
    std::array<RaycastHit, 10> hits;
    // No mask is passed, so this covers the default, up to the highest layer, 31.
    EXPECT_EQ(Physics::BoxCast(glm::vec3(0), kHalf, kForward, hits, {}, 10.0f), 2);
}

TEST_F(BoxCastTest, ValuesThatAreNotNumbersGiveNoHitsAndALogLine) {
    Box("target", {.position = {0, 0, 2}});
    std::array<RaycastHit, 10> hits;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Physics::BoxCast(glm::vec3(0), kHalf, {0, nan, 1}, hits, {}, 10.0f), 0);
    EXPECT_TRUE(world.Logged("not a number"));
    // A zero direction still reports what the box overlaps where it stands.
    Box("here", {.position = {0, 0, 0}});
    // Evaluation order of the two arguments does not matter, because hits.data() stays the same
    // while the cast fills the array. "target" starts at z = 1.5 and is not touched.
    EXPECT_THAT(Names(hits.data(), Physics::BoxCast(glm::vec3(0), kHalf, glm::vec3(0), hits)),
                testing::ElementsAre("here"));
}

TEST_F(PhysicsTest, OverlapBoxListsTouchingCollidersNearestFirst) {
    // Spans x from 0.7 to 1.7, so it reaches into the query box, which ends at x = 1, although its
    // centre lies outside.
    Box("far corner", {.position = {1.2f, 0, 0}});
    Box("centre", {.position = {0.1f, 0, 0}, .trigger = true});
    Box("outside", {.position = {3, 0, 0}});

    std::array<Collider*, 4> found{};
    const int n = Physics::OverlapBox(glm::vec3(0), glm::vec3(1.0f), found);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(found[0]->gameObject().Name(), "centre");
    EXPECT_EQ(found[1]->gameObject().Name(), "far corner");

    std::array<Collider*, 1> one{};
    // Two colliders touch but one slot exists: the result is the number written, and the nearest
    // one keeps the slot.
    EXPECT_EQ(Physics::OverlapBox(glm::vec3(0), glm::vec3(1.0f), one), 1);
    EXPECT_EQ(one[0]->gameObject().Name(), "centre");
    // Ignoring triggers drops "centre" and leaves "far corner".
    EXPECT_EQ(Physics::OverlapBox(glm::vec3(0), glm::vec3(1.0f), found, {}, LayerMask::kEverything,
                                  QueryTriggerInteraction::Ignore),
              1);
}

}  // namespace
}  // namespace qf::test
