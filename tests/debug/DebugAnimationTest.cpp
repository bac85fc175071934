// The animation preview: it wakes one enemy at a time with its brain switched off, its buttons
// set the enemy's triggers, it plays any state, sets the speed and shows the clips' events.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/fighters/EnemyLooks.h"
#include "content/fighters/EnemyRig.h"
#include "debug/DebugAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Fighters;
using platform::anim::Animator;
using QuorvaneFighter::DebugTools::DebugAnimation;

// Stands in for the fight's enemy brain: the preview must switch it off.
class Brain : public platform::Component {};

// Builds three sleeping enemies and hands them to the preview, whose two lists run in parallel:
// index i is the same enemy in both, and also in rigs and brains.
class Preview : public testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            rigs.push_back(BuildEnemy(i, nullptr, {0, 0, 3.2f}));
            // Put to sleep by hand, so that an enemy found awake later was woken by the preview.
            rigs.back().holder->SetActive(false);
            brains.push_back(rigs.back().enemy->AddComponent<Brain>());
            // The lists have to be complete before the first frame, because Start reads them then.
            preview->EnemiesAnimators.emplace_back(rigs.back().animator);
            preview->EnemiesBrains.emplace_back(brains.back());
        }
        world.StepFrames(2);  // Start shows the first
    }

    // Has to stay the first member: preview's initialiser below creates an object in this world.
    HeadlessWorld world;
    std::vector<EnemyRig> rigs;
    std::vector<Brain*> brains;
    DebugAnimation* preview =
        platform::GameObject::Create("DebugAnimation")->AddComponent<DebugAnimation>();
};

TEST_F(Preview, ShowsOneEnemyAtATimeWithItsBrainOff) {
    EXPECT_TRUE(rigs[0].holder->ActiveSelf());
    EXPECT_FALSE(brains[0]->Enabled());
    EXPECT_FALSE(rigs[1].holder->ActiveSelf());
    EXPECT_EQ(preview->EnemyAnimator.Get(), rigs[0].animator);

    // A change does four things at once: the old holder sleeps, the new one wakes, its brain goes
    // off and the current animator moves on. The dropdown value follows too.
    preview->OnEnemyChanged(2);
    EXPECT_FALSE(rigs[0].holder->ActiveSelf());
    EXPECT_TRUE(rigs[2].holder->ActiveSelf());
    EXPECT_FALSE(brains[2]->Enabled());
    EXPECT_EQ(preview->EnemyAnimator.Get(), rigs[2].animator);
    EXPECT_EQ(preview->enemiesDropdown, 2);

    // Only indices 0 to 2 exist. The refused call must keep enemy 2 selected, not fall back to the
    // first.
    preview->OnEnemyChanged(7);
    EXPECT_EQ(preview->EnemyAnimator.Get(), rigs[2].animator) << "an unknown entry changes nothing";
    EXPECT_TRUE(world.Logged("no enemy 7"));
}

// Pairs a button's method with the trigger it should set. The method is a member pointer, so it is
// called on the fixture's preview.
struct ButtonCase {
    const char* button;
    void (DebugAnimation::*press)();
    const char* trigger;
};
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.button;
}

// Preview already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Buttons : public Preview, public testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, SetTheirTriggerOnThePreviewedEnemy) {
    Animator* animator = rigs[0].animator;
    // Without this check a trigger that was already set would let the next expectation pass with a
    // dead button.
    ASSERT_FALSE(animator->IsTriggerSet(Animator::StringToHash(GetParam().trigger)));
    (preview->*GetParam().press)();
    // Read before any frame is stepped, because the animator consumes a trigger when it takes the
    // transition.
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash(GetParam().trigger)));
    world.StepFrames(2);
    // Works because each of these states has the same name as the trigger leading to it.
    EXPECT_EQ(animator->CurrentStateName(0), GetParam().trigger) << "and the enemy acts on it";
}

INSTANTIATE_TEST_SUITE_P(
    All, Buttons,
    testing::Values(ButtonCase{"AtkL", &DebugAnimation::AtkL, "AttackLeft"},
                    ButtonCase{"AtkR", &DebugAnimation::AtkR, "AttackRight"},
                    ButtonCase{"DodgeL", &DebugAnimation::DodgeL, "DodgeLeft"},
                    ButtonCase{"DodgeR", &DebugAnimation::DodgeR, "DodgeRight"},
                    ButtonCase{"HitL", &DebugAnimation::HitL, "Hit_Left"},
                    ButtonCase{"HitR", &DebugAnimation::HitR, "Hit_Right"},
                    ButtonCase{"Defend", &DebugAnimation::Defend, "Defense"},
                    ButtonCase{"Skill", &DebugAnimation::Skill, "Skill"},
                    ButtonCase{"Die", &DebugAnimation::Die, "Die"}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.button); });

TEST_F(Preview, ListsAndPlaysEveryStateAtTheChosenSpeed) {
    const std::vector<std::string> states = preview->StateNames();
    EXPECT_EQ(states.size(), 12u);
    EXPECT_TRUE(preview->PlayState("Stun"));
    world.StepFrames(2);
    EXPECT_EQ(rigs[0].animator->CurrentStateName(0), "Stun");
    // An unknown state is reported through the return value.
    EXPECT_FALSE(preview->PlayState("Moonwalk"));

    preview->SetSpeed(0.5f);
    EXPECT_EQ(rigs[0].animator->Speed(), 0.5f);
    // The speed was set while enemy 0 was shown, so enemy 1 can only have it if the preview
    // remembers it and applies it on the change.
    preview->OnEnemyChanged(1);
    EXPECT_EQ(rigs[1].animator->Speed(), 0.5f) << "the speed stays with the preview";
}

TEST_F(Preview, ShowsTheEventsTheClipsRaise) {
    preview->AtkR();
    // Long enough for the whole attack clip to play, so its last event is included.
    world.StepSeconds(1.5f);
    std::vector<std::string> events(preview->RecentEvents().begin(), preview->RecentEvents().end());
    // An assertion, since the indexing below needs exactly three entries. Each text is matched by
    // its start only, which leaves the preview free to append details, and the order must be that
    // of the clip.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].rfind("WeakestMoment", 0), 0u);
    EXPECT_EQ(events[1].rfind("MakeDamage(1)", 0), 0u) << events[1];
    EXPECT_EQ(events[2].rfind("RollbackNone", 0), 0u);
}

}  // namespace
}  // namespace qf::test
