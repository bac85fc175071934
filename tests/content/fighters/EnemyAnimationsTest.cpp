// The enemies' clips move the hurt boxes and raise their events in the order the fight needs:
// the vulnerable window opens before a strike lands, every action ends by handing control back,
// and death is final.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "content/fighters/EnemyAnimations.h"
#include "content/fighters/EnemyRig.h"
#include "content/fighters/FighterContract.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Fighters;
using platform::anim::Animator;
using platform::anim::ClipEvent;
using platform::physics::Physics;
using platform::physics::RaycastHit;

// A missing state records a failure but does not stop the test, as ASSERT cannot be used in a
// function that returns a value. The index is then raised from -1 to 0 so that the lookup stays in
// bounds.
const platform::anim::CompiledState& StateOf(bool ranged, std::string_view name) {
    const auto& controller = *EnemyController(ranged);
    const int index = controller.FindState(0, Animator::StringToHash(name));
    EXPECT_GE(index, 0) << name;
    return controller.Layers()[0].states[static_cast<std::size_t>(std::max(index, 0))];
}

// Gives the time of the first event with this name, or -1 when the clip has none, so callers test
// for presence with >= 0.
float TimeOf(const platform::anim::CompiledState& state, std::string_view event) {
    for (const ClipEvent& e : state.clip.events) {
        if (e.function == event) return e.time;
    }
    return -1.0f;
}

struct ActionCase {
    const char* name;
    bool ranged;
    const char* state;
    bool windowBeforeStrike;  // false: the window opens while the enemy recovers
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of raw
// bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

class Actions : public testing::TestWithParam<ActionCase> {};

// Attacks must run window, strike, hand-back, and skills strike, window, hand-back. The times come
// straight from the clip's event list, so no world or animator has to run.
TEST_P(Actions, OpenTheWindowAtTheRightMomentAndEndByHandingBack) {
    const ActionCase& c = GetParam();
    const auto& state = StateOf(c.ranged, c.state);
    const float strike = TimeOf(state, c.ranged ? "MakeShot" : "MakeDamage");
    const float window = TimeOf(state, "WeakestMoment");
    const float rollback = TimeOf(state, "RollbackNone");
    // These stop the test early because a missing event reads as -1: an absent window would
    // otherwise pass as coming before the strike.
    ASSERT_GE(strike, 0) << "the action hurts";
    ASSERT_GE(window, 0) << "the action can be punished";
    ASSERT_GE(rollback, 0);
    if (c.windowBeforeStrike) {
        EXPECT_LT(window, strike) << "a guard raised in the window must come before the blow";
    } else {
        EXPECT_GT(window, strike);
    }
    EXPECT_GT(rollback, std::max(window, strike)) << "control comes back last";
    // An event placed after the clip's end would lie outside what the clip plays.
    EXPECT_LE(rollback, state.clip.length);
}

INSTANTIATE_TEST_SUITE_P(Attacks, Actions,
                         testing::Values(ActionCase{"MeleeLeft", false, "AttackLeft", true},
                                         ActionCase{"MeleeRight", false, "AttackRight", true},
                                         ActionCase{"MeleeSkill", false, "Skill", false},
                                         ActionCase{"ShooterLeft", true, "AttackLeft", true},
                                         ActionCase{"ShooterRight", true, "AttackRight", true},
                                         ActionCase{"ShooterSkill", true, "Skill", false}),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             // The case name is used because the state name would not be unique:
                             // AttackLeft occurs for both kinds of enemy, and GoogleTest needs
                             // distinct names of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(EnemyAnimations, ReactionsAndDodgesHandControlBack) {
    for (bool ranged : {false, true}) {
        for (const char* name :
             {"Hit_Left", "Hit_Right", "DodgeLeft", "DodgeRight", "Defense", "Stun"}) {
            EXPECT_GE(TimeOf(StateOf(ranged, name), "RollbackNone"), 0) << name;
        }
    }
}

// Looks only at the argument of the strikes it finds. That the Skill has a strike at all is
// checked by the two skill cases of Actions.
TEST(EnemyAnimations, SkillStrikesForTwo) {
    for (bool ranged : {false, true}) {
        for (const ClipEvent& e : StateOf(ranged, "Skill").clip.events) {
            if (e.function == "MakeDamage" || e.function == "MakeShot") {
                EXPECT_EQ(e.argument, 2.0f);
            }
        }
    }
}

// A live enemy at z = 3.2, facing strikes from near the origin. The world is declared before the
// rig so that it exists when BuildEnemy runs and is destroyed after it.
class EnemyInTheRing : public testing::Test {
  protected:
    HeadlessWorld world;
    EnemyRig rig = BuildEnemy(0, nullptr, {0, 0, 3.2f});

    // The player's strike: a small box swept from the eyes to the aim point ahead.
    std::string StrikeHits(glm::vec3 aim) {
        // Returns the tags of the boxes hit, separated by spaces in the order BoxCast reports
        // them, or an empty string for a miss. At most ten hits fit. The aim must differ from the
        // eye position, or there is no direction to normalize.
        std::array<RaycastHit, 10> hits{};
        const glm::vec3 eye{0, 1.9f, 0};
        // glm takes w first, so quat(1, 0, 0, 0) is no rotation. The mask limits the cast to the
        // enemy layer.
        const int n = Physics::BoxCast(eye, glm::vec3(0.1f), glm::normalize(aim - eye), hits,
                                       glm::quat(1, 0, 0, 0), 10.0f,
                                       platform::physics::LayerMask::GetMask({kEnemyLayerName}));
        std::string tags;
        for (int i = 0; i < n; ++i)
            tags += (i ? " " : "") + hits[static_cast<std::size_t>(i)].collider->gameObject().Tag();
        return tags;
    }
};

TEST_F(EnemyInTheRing, ADodgeTakesTheHurtBoxesOutOfTheStrike) {
    world.StepFrames(2);
    // A copy taken while the enemy stands. Later strikes go to this same point and do not follow
    // the chest, which is what lets the dodge leave the line.
    const glm::vec3 chest = rig.enemy->transform().Find("Main/Root_M/Spine_M/Chest_M")->Position();
    EXPECT_NE(StrikeHits(chest).find(std::string(kHurtTorso)), std::string::npos)
        << "standing, the strike finds the torso";

    rig.animator->SetTrigger("DodgeLeft");
    world.StepSeconds(0.4f);
    EXPECT_EQ(StrikeHits(chest), "") << "out of the line mid-dodge";

    // By now 1.4 seconds have passed since the trigger, enough for the dodge to end and the
    // machine to return to Idle by itself.
    world.StepSeconds(1.0f);
    EXPECT_EQ(rig.animator->CurrentStateName(0), "Idle");
    EXPECT_NE(StrikeHits(chest).find(std::string(kHurtTorso)), std::string::npos)
        << "back in line once the dodge is over";
}

TEST_F(EnemyInTheRing, AHeadShotFindsTheHeadFirst) {
    world.StepFrames(2);
    const glm::vec3 head =
        rig.enemy->transform().Find("Main/Root_M/Spine_M/Chest_M/Neck_M/Head_M")->Position();
    // The aim is raised by 0.15 above the head bone's own position.
    const std::string tags = StrikeHits(head + glm::vec3(0, 0.15f, 0));
    // Only the start of the list is compared, since the sweep may go on to hit other boxes behind
    // the head.
    EXPECT_EQ(tags.substr(0, kHurtHead.size()), kHurtHead) << tags;
}

TEST_F(EnemyInTheRing, DeathIsFinal) {
    world.StepFrames(2);
    rig.animator->SetTrigger("Die");
    world.StepSeconds(0.5f);
    ASSERT_EQ(rig.animator->CurrentStateName(0), "Die");
    // What may still arrive after the killing blow: a dodge, a hit, a stun, the next attack.
    for (const char* late : {"DodgeLeft", "Hit_Right", "Stun", "AttackLeft", "Skill", "Die"}) {
        // Each trigger gets 0.3 seconds to take effect before the state is read, so a transition
        // out of Die would show up under the name that caused it.
        rig.animator->SetTrigger(late);
        world.StepSeconds(0.3f);
        EXPECT_EQ(rig.animator->CurrentStateName(0), "Die") << "after " << late;
    }
    // Together with the loop this makes more than five seconds after the first Die, so a timed
    // return to Idle would be seen as well.
    world.StepSeconds(3.0f);
    EXPECT_EQ(rig.animator->CurrentStateName(0), "Die") << "and it stays down";
    EXPECT_LT(rig.root->Position().y, 0.5f) << "lying on the floor";
}

TEST_F(EnemyInTheRing, TheSkillCarriesTheBodyForward) {
    world.StepFrames(2);
    const float before = rig.root->LocalPosition().z;
    rig.animator->SetTrigger("Skill");
    // The ASSERT below makes sure that the Skill is still playing at this point; once back in
    // Idle, the distance would say nothing about the charge.
    world.StepSeconds(2.1f);
    ASSERT_EQ(rig.animator->CurrentStateName(0), "Skill");
    EXPECT_GT(rig.root->LocalPosition().z, before + 0.5f) << "the charge the aura follows";
}

}  // namespace
}  // namespace qf::test
