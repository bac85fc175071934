// The crowd: twelve stick figures behind the ring, each able to play the eight crowd states, and
// each state actually moves the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "content/arenas/Crowd.h"
#include "content/fighters/FighterContract.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;
using platform::anim::Animator;

// The view points at string literals, which live as long as the program, so the cases can be kept
// and copied freely.
struct StateCase {
    std::string_view name;
};
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class CrowdStates : public testing::TestWithParam<StateCase> {
  protected:
    // The world is declared before the crowd so that it exists when BuildCrowd runs and outlives
    // the figures' list. Swapping the two members would reverse that.
    HeadlessWorld world;
    std::vector<CrowdFigure> crowd = BuildCrowd(nullptr);
};

TEST_P(CrowdStates, MovesTheFigure) {
    const CrowdFigure& f = crowd[0];
    world.StepFrames(2);
    ASSERT_EQ(f.animator->CurrentStateName(0), QuorvaneFighter::Content::Fighters::kStickmanIdle);
    platform::Transform* armL = f.figure->transform().Find("Body/ArmL");
    platform::Transform* armR = f.figure->transform().Find("Body/ArmR");
    platform::Transform* legL = f.figure->transform().Find("Body/LegL");
    // Adds the angles of three limbs into one vector, so a single distance tells whether the pose
    // changed.
    const auto pose = [&] {
        return armL->LocalEulerAngles() + armR->LocalEulerAngles() + legL->LocalEulerAngles();
    };
    const glm::vec3 idle = pose();

    // Plays the state directly on layer 0 from its start, without going through a trigger.
    f.animator->Play(GetParam().name, 0, 0.0f);
    float moved = 0;
    for (int i = 0; i < 12; ++i) {
        world.StepFrames(3);
        // The largest of twelve samples, three frames apart, is kept, because a swinging limb can
        // pass through its idle angle just when one sample is taken.
        moved = std::max(moved, glm::distance(pose(), idle));
    }
    EXPECT_EQ(f.animator->CurrentStateName(0), GetParam().name);
    EXPECT_GT(moved, 10.0f) << "a limb moved";
    // A state that fell back to idle by itself would show up in this longer wait.
    world.StepSeconds(5.0f);
    EXPECT_EQ(f.animator->CurrentStateName(0), GetParam().name) << "it keeps going until told";
}

INSTANTIATE_TEST_SUITE_P(
    Eight, CrowdStates,
    testing::Values(StateCase{"StickmanTerrified"}, StateCase{"StickmanAngry"},
                    StateCase{"StickmanGoofyRun"}, StateCase{"StickmanFastRun"},
                    StateCase{"StickmanRun"}, StateCase{"StickmanSambaDance"},
                    StateCase{"StickmanSillyDance1"}, StateCase{"StickmanSillyDance2"}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(Crowd, StandsBehindTheRingFacingIt) {
    HeadlessWorld world;
    const std::vector<CrowdFigure> crowd = BuildCrowd(nullptr);
    ASSERT_EQ(crowd.size(), static_cast<std::size_t>(kCrowdSize));
    for (const CrowdFigure& f : crowd) {
        ASSERT_NE(f.animator, nullptr);
        for (std::string_view state : QuorvaneFighter::Content::Fighters::kStickmanStates) {
            // FindState gives an index, so 0 is a valid find and a negative result means the state
            // is missing.
            EXPECT_GE(f.animator->Controller()->FindState(0, Animator::StringToHash(state)), 0);
        }
        const glm::vec3 at = f.figure->transform().Position();
        EXPECT_GT(at.z, 5.0f) << "behind the enemy, in view";
        // A forward z below -0.9 allows a figure to turn up to about 25 degrees away from straight
        // down -z.
        EXPECT_LT(f.figure->transform().Forward().z, -0.9f) << "facing the ring";
    }
}

}  // namespace
}  // namespace qf::test
