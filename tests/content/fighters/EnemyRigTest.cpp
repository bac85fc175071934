// Every enemy carries what the fight finds in it: the skeleton root, the aura, the muzzle, a
// state machine with every state, trigger and event, and hurt boxes on the "Enemy" layer that
// ride on the bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/fighters/EnemyAnimations.h"
#include "content/fighters/EnemyLooks.h"
#include "content/fighters/EnemyRig.h"
#include "content/fighters/FighterContract.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Fighters;
using platform::GameObject;
using platform::Transform;
using platform::anim::Animator;
using platform::physics::BoxCollider;

// A type of its own gives PrintTo something to match, so a failure shows the enemy's name and not
// a bare index.
struct EnemyCase {
    int index;
};
void PrintTo(const EnemyCase& c, std::ostream* os) {
    *os << EnemyLooks()[c.index].name;
}

// Gathers event names over all layers and states. The set drops repeats, so it tells whether an
// event occurs somewhere, not how often or in which clip.
std::set<std::string> EventsOf(const platform::anim::AnimatorController& controller) {
    std::set<std::string> events;
    for (const auto& layer : controller.Layers()) {
        for (const auto& state : layer.states) {
            for (const auto& e : state.clip.events) events.insert(e.function);
        }
    }
    return events;
}

// Builds one enemy per index under a parent object, for each test anew. Members are created in the
// order written, so the world comes first and the parent exists before BuildEnemy takes its
// transform.
class EveryEnemy : public testing::TestWithParam<EnemyCase> {
  protected:
    HeadlessWorld world;
    GameObject* parent = GameObject::Create("Enemies");
    EnemyRig rig = BuildEnemy(GetParam().index, &parent->transform(), {0, 0, 3.2f});
    const EnemyLook& look = EnemyLooks()[GetParam().index];
};

TEST_P(EveryEnemy, HasTheObjectsTheFightFinds) {
    EXPECT_EQ(rig.enemy->Name(), look.name);
    // Find has to give the very transform the rig hands out, so code that searches by path and
    // code that uses the rig reach the same object.
    EXPECT_EQ(rig.enemy->transform().Find(kSkeletonRoot), rig.root);
    ASSERT_NE(rig.root, nullptr);
    // The aura is found under the enemy's parent object, not under the enemy.
    Transform* aura = rig.holder->transform().Find(kKiAura);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(rig.enemy->transform().Find(kKiAura), nullptr);
    auto* particles = aura->gameObject().GetComponent<platform::render::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Two frames pass first, so a particle system that starts by itself would be caught.
    world.StepFrames(2);
    EXPECT_FALSE(particles->IsPlaying()) << "the aura burns only during the skill";
    ASSERT_NE(rig.firePoint, nullptr);
    EXPECT_EQ(rig.firePoint->gameObject().Name(), kFirePoint);
    // Being below the skeleton root makes the muzzle move with the animated body.
    EXPECT_TRUE(rig.firePoint->IsChildOf(rig.root)) << "shots leave from a hand";
}

TEST_P(EveryEnemy, StateMachineHasEveryStateTriggerAndEvent) {
    const auto& controller = rig.animator->Controller();
    ASSERT_NE(controller, nullptr);
    for (std::string_view state : kEnemyStates) {
        // FindState and FindTrigger give a negative index for an unknown name. The name lists come
        // from the contract, so a name added there is checked here without touching the test.
        EXPECT_GE(controller->FindState(0, Animator::StringToHash(state)), 0) << state;
    }
    for (std::string_view trigger : kEnemyTriggers) {
        EXPECT_GE(controller->FindTrigger(Animator::StringToHash(trigger)), 0) << trigger;
    }
    const std::set<std::string> events = EventsOf(*controller);
    const auto& expected = IsRanged(look) ? kEnemyEventsRanged : kEnemyEventsMelee;
    for (std::string_view e : expected) EXPECT_TRUE(events.count(std::string(e))) << e;
    // The opposite kind's strike must be missing: a ranged enemy is checked for MakeDamage, a
    // melee one for MakeShot.
    EXPECT_FALSE(events.count(IsRanged(look) ? "MakeDamage" : "MakeShot"))
        << "a shooter never strikes in melee, a brawler never shoots";
}

// Looks at each box collider found under the holder, so adding one there for another purpose,
// without a hurt tag, fails this test.
TEST_P(EveryEnemy, HurtBoxesAreTriggersOnTheEnemyLayerRidingTheBones) {
    std::vector<BoxCollider*> boxes;
    rig.holder->GetComponentsInChildren(boxes, true);
    std::array<int, 3> perLevel{};
    for (BoxCollider* box : boxes) {
        const std::string& tag = box->gameObject().Tag();
        // Maps the tag to a slot in perLevel: head 0, torso 1, limb 2. Anything else gives -1, and
        // the ASSERT below stops the test before that could be used as an index.
        const auto level = tag == kHurtHead ? 0 : tag == kHurtTorso ? 1 : tag == kHurtLimb ? 2 : -1;
        ASSERT_GE(level, 0) << box->gameObject().Name() << " has the tag " << tag;
        ++perLevel[static_cast<std::size_t>(level)];
        EXPECT_EQ(box->gameObject().Layer(),
                  platform::physics::LayerMask::NameToLayer(kEnemyLayerName));
        EXPECT_TRUE(box->IsTrigger());
        // Hanging below the skeleton root is what carries a box along when a clip moves the body.
        EXPECT_TRUE(box->transform().IsChildOf(rig.root)) << box->gameObject().Name();
    }
    EXPECT_EQ(perLevel[0], 1) << "one head";
    EXPECT_EQ(perLevel[1], 1) << "one torso";
    // Four limbs with two segments each; with the head and the torso that makes ten boxes per
    // enemy.
    EXPECT_EQ(perLevel[2], 8) << "two segments on each limb";
}

// The indices are written out by hand, so a look added after index 9 is not covered until it gets
// a case here. Its name also becomes part of the test name and must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roster, EveryEnemy,
                         testing::Values(EnemyCase{0}, EnemyCase{1}, EnemyCase{2}, EnemyCase{3},
                                         EnemyCase{4}, EnemyCase{5}, EnemyCase{6}, EnemyCase{7},
                                         EnemyCase{8}, EnemyCase{9}),
                         [](const testing::TestParamInfo<EnemyCase>& info) {
                             return std::string(EnemyLooks()[info.param.index].name);
                         });

// Checks both directions: a listed enemy must be ranged, and one not listed must not be.
TEST(EnemyRoster, MatchesTheContentList) {
    const std::vector<std::string_view> shooters{"GUNSLINGER", "CYBORG", "OVERLORD"};
    for (const EnemyLook& look : EnemyLooks()) {
        const bool listed =
            std::find(shooters.begin(), shooters.end(), look.name) != shooters.end();
        EXPECT_EQ(IsRanged(look), listed) << look.name;
    }
    // Positions 3, 6 and 9 are fixed, so reordering the looks breaks these lines even when the
    // enemies themselves are unchanged.
    EXPECT_EQ(EnemyLooks()[3].attack, EnemyAttack::LightBullets);
    EXPECT_EQ(EnemyLooks()[6].attack, EnemyAttack::HeavyBullets);
    EXPECT_EQ(EnemyLooks()[9].attack, EnemyAttack::HeavyBullets);
}

}  // namespace
}  // namespace qf::test
