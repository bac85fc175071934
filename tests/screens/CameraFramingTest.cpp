// The home camera framings land on their own pose however often and in whatever order they run.
#include "screens/CameraFraming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "framework/tweens/TweenWorld.h"
#include "platform/core/GameObject.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::ApplyFraming;
using QuorvaneFighter::Scripts::UI::CameraFraming;
using QuorvaneFighter::Scripts::UI::kHomeCameraPose;
using QuorvaneFighter::Scripts::UI::NearestEuler;
using QuorvaneFighter::Scripts::UI::PoseOf;

// Tests start a framing on the rig, step the tween world past the framing's end, then compare the
// rig with the pose PoseOf gives.
class CameraFramingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig = &platform::GameObject::Create("ContainCamera")->transform();
        rig->SetPosition(kHomeCameraPose.position);
        rig->SetEulerAngles(kHomeCameraPose.euler);
    }

    ::testing::AssertionResult AtPose(CameraFraming framing) const {
        const auto pose = PoseOf(framing);
        const glm::quat want = platform::QuaternionFromEuler(pose.euler);
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped. Comparing rotations instead of Euler angles also lets 370 and 10 degrees
        // count as equal.
        const float alignment = std::fabs(glm::dot(want, rig->Rotation()));
        if (!Near(rig->Position(), pose.position))
            return ::testing::AssertionFailure() << "position is off";
        // The dot product is the cosine of half the angle between the two rotations, so 0.99999
        // allows about half a degree.
        if (alignment < 0.99999f)
            return ::testing::AssertionFailure() << "rotation is off by " << alignment;
        return ::testing::AssertionSuccess();
    }

    TweenWorld world;
    platform::Transform* rig = nullptr;
};

struct FramingCase {
    const char* name;
    CameraFraming framing;
};

void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.name;
}

class FramingTwice : public CameraFramingTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingTwice, LandsOnTheSamePose) {
    const CameraFraming framing = GetParam().framing;
    ApplyFraming(*rig, framing, 0.5f);
    // The framing lasts 0.5 s; 0.6 s takes it past its end.
    world.StepSeconds(0.6f);
    ASSERT_TRUE(AtPose(framing));
    // The second run starts from the framing's own pose, so a framing that added an offset to the
    // current pose would drift here.
    ApplyFraming(*rig, framing, 0.5f);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(AtPose(framing));
}

INSTANTIATE_TEST_SUITE_P(Home, FramingTwice,
                         ::testing::Values(FramingCase{"Close", CameraFraming::Close},
                                           FramingCase{"Distant", CameraFraming::Distant},
                                           FramingCase{"Right", CameraFraming::Right},
                                           FramingCase{"Center", CameraFraming::Center}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraFramingTest, TheSideViewAndBackReturnsHome) {
    ApplyFraming(*rig, CameraFraming::Right, 0.5f);
    world.StepSeconds(0.6f);
    ApplyFraming(*rig, CameraFraming::Center, 0.5f);
    world.StepSeconds(0.6f);
    // Center was applied but the pose of Close is expected: the two framings have to end in the
    // same place.
    EXPECT_TRUE(AtPose(CameraFraming::Close));
}

TEST_F(CameraFramingTest, AFramingCutOffByTheNextStillLandsOnTheNext) {
    ApplyFraming(*rig, CameraFraming::Right, 0.5f);
    // Stops halfway through the first framing, with 0.25 s of it still to run.
    world.StepSeconds(0.25f);
    ApplyFraming(*rig, CameraFraming::Distant, 0.5f);
    // The first framing's tween must not pull the rig on after the second started.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(AtPose(CameraFraming::Distant));
}

TEST_F(CameraFramingTest, AZeroDurationFramingJumps) {
    ApplyFraming(*rig, CameraFraming::Right, 0);
    // The world is not stepped, so the pose has to be set inside the call itself.
    EXPECT_TRUE(AtPose(CameraFraming::Right));
}

TEST(CameraFramingTurn, TakesTheShortWayRound) {
    // The first argument is the current angle, the second the target. From 350 to 10 the target
    // becomes 370, a turn of 20 degrees instead of 340; from 10 to 350 it becomes -10.
    EXPECT_TRUE(Near(NearestEuler({350, 10, 0}, {10, 350, 0}), {370, -10, 0}));
    // From 180 to 270 is already the short way, so the target comes back unchanged.
    EXPECT_TRUE(Near(NearestEuler({0, 180, 0}, {50, 270, 0}), {50, 270, 0}));
}

}  // namespace
}  // namespace qf::test
