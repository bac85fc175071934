/*
 * Covers the conversion between Euler angles and quaternions, and the way local and world values
 * pass through a parent chain. Angles are in degrees, applied Z first, then X, then Y, and read
 * back in the range from 0 up to but not including 360. A table of wrap-around cases drives the
 * conversion test, while the rest compare against positions worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::EulerFromQuaternion;
using platform::QuaternionFromEuler;

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so this limit accepts
// a difference of about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

struct EulerCase {
    const char* name;
    glm::vec3 in;
    glm::vec3 readBack;
};

// GoogleTest finds this by argument lookup and prints it when a case fails, in place of the raw
// bytes of the struct.
void PrintTo(const EulerCase& c, std::ostream* out) {
    *out << c.name << ": (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ") reads back ("
         << c.readBack.x << ", " << c.readBack.y << ", " << c.readBack.z << ")";
}

class EulerRoundTrip : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInRangeAndSameRotation) {
    const glm::quat q = QuaternionFromEuler(GetParam().in);
    const glm::vec3 back = EulerFromQuaternion(q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
        EXPECT_NEAR(back[i], GetParam().readBack[i], 1e-2) << "axis " << i;
    }
    // Different angles can mean the same rotation, so the angles read back are also turned into a
    // quaternion again and compared with the first one.
    EXPECT_TRUE(SameRotation(QuaternionFromEuler(back), q));
}

// Angles outside the range come back moved by a full turn: {-30, 400, -10} reads as {330, 40,
// 350}. A half turn about X equals half turns about Z and Y together, so it reads as {0, 180,
// 180}. The case name becomes part of the test name, so it must hold nothing but letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    WrapPoints, EulerRoundTrip,
    testing::Values(EulerCase{"Zero", {0, 0, 0}, {0, 0, 0}},
                    EulerCase{"HalfTurnAboutY", {0, 180, 0}, {0, 180, 0}},
                    EulerCase{"HalfTurnAboutZ", {0, 0, 180}, {0, 0, 180}},
                    EulerCase{"HalfTurnAboutXReadsAsYAndZ", {180, 0, 0}, {0, 180, 180}},
                    EulerCase{"JustUnderAFullTurnAboutY", {0, 359.9f, 0}, {0, 359.9f, 0}},
                    EulerCase{"JustUnderAFullTurnAboutZ", {0, 0, 359.9f}, {0, 0, 359.9f}},
                    EulerCase{"NegativeQuarterAboutX", {-90, 0, 0}, {270, 0, 0}},
                    EulerCase{"NegativeQuarterAboutY", {0, -90, 0}, {0, 270, 0}},
                    EulerCase{"NegativeQuarterAboutZ", {0, 0, -90}, {0, 0, 270}},
                    EulerCase{"OnEveryAxisInRange", {30, 45, 60}, {30, 45, 60}},
                    EulerCase{"OnEveryAxisOutOfRange", {-30, 400, -10}, {330, 40, 350}}),
    [](const testing::TestParamInfo<EulerCase>& info) { return std::string(info.param.name); });

TEST(Transform, EulerOrderIsZThenXThenY) {
    // Z first turns +X to +Y; X then tips +Y to +Z; Y then turns +Z to +X.
    const glm::vec3 v = QuaternionFromEuler({90, 90, 90}) * glm::vec3(1, 0, 0);
    EXPECT_NEAR(v.x, 1.0f, 1e-5);
    EXPECT_NEAR(v.y, 0.0f, 1e-5);
    EXPECT_NEAR(v.z, 0.0f, 1e-5);
    // The vector above ends where it began, which no rotation at all would also give. A single
    // turn rules that out.
    const glm::vec3 w = QuaternionFromEuler({0, 0, 90}) * glm::vec3(1, 0, 0);
    EXPECT_NEAR(w.y, 1.0f, 1e-5);
}

TEST(Transform, WorldAndLocalConvertThroughTheParentChain) {
    qf::test::HeadlessWorld world;
    auto* root = platform::GameObject::Create("root");
    root->transform().SetLocalPosition({0, 0, 5});
    root->transform().SetLocalEulerAngles({0, 90, 0});
    root->transform().SetLocalScale({2, 2, 2});
    auto* child = platform::GameObject::Create("child", &root->transform());
    child->transform().SetLocalPosition({0, 0, 1});

    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0), then moved by the root's
    // position to (2, 0, 5).
    const glm::vec3 p = child->transform().Position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);  // +Z turned to +X, doubled
    EXPECT_NEAR(p.z, 5.0f, 1e-5);

    // This world position is the root's own, so the local one must come out as zero.
    child->transform().SetPosition({0, 0, 5});
    EXPECT_NEAR(glm::length(child->transform().LocalPosition()), 0.0f, 1e-5);

    const glm::vec3 local =
        root->transform().InverseTransformPoint(root->transform().TransformPoint({1, 2, 3}));
    EXPECT_NEAR(local.y, 2.0f, 1e-4);

    // The same world rotation as the root leaves no local rotation.
    child->transform().SetRotation(QuaternionFromEuler({0, 90, 0}));
    EXPECT_NEAR(glm::length(child->transform().LocalEulerAngles()), 0.0f, 1e-3);

    // Moving the parent moves the cached world value of the child.
    root->transform().SetLocalPosition({0, 10, 5});
    // The child sits at the root's origin by now, so it follows to a height of 10.
    EXPECT_NEAR(child->transform().Position().y, 10.0f, 1e-5);
}

}  // namespace
