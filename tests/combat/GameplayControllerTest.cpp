// The match flow: the intro's camera turn and trigger, waking the fighters, the results.
#include <gtest/gtest.h>

#include "combat/DebugAnimationFlag.h"
#include "combat/support/ArenaTest.h"
#include "profile/AdminKey.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Gameplay::DebugAnimationFlag;

class MatchTest : public ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        arena->Build();
        world.StepFrames(1);
    }
};

TEST_F(MatchTest, TheHomeScreenShowsNoHandsAndNoEnemy) {
    EXPECT_FALSE(arena->hands->gameObject().ActiveSelf());
    EXPECT_FALSE(arena->enemyParent->ActiveSelf());
    EXPECT_EQ(arena->screens.gamePlay, 0);
}

TEST_F(MatchTest, TheIntroTurnsTheCameraThenWakesBothFighters) {
    arena->match->DeployIntro();
    EXPECT_EQ(arena->guide.closed.size(), 1u) << "the first-play hint closes";
    // The trigger falls between 0.7 s and 0.8 s, so this stops just short of it and the next step
    // just past it.
    world.StepSeconds(0.7f);
    EXPECT_EQ(arena->crowd.intro, 0);
    EXPECT_EQ(arena->screens.playerHidden, 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(arena->crowd.intro, 1) << "half-way through the turn";
    EXPECT_EQ(arena->screens.playerHidden, 1);
    EXPECT_FALSE(arena->enemyParent->ActiveSelf());

    // 1.6 s in all, enough for the turn to finish and the fighters to wake.
    world.StepSeconds(0.8f);
    EXPECT_TRUE(arena->hands->gameObject().ActiveSelf());
    EXPECT_TRUE(arena->enemyParent->ActiveSelf());
    EXPECT_EQ(arena->screens.gamePlay, 1);
    EXPECT_NE(arena->hands->GetWeapon(HandSide::LEFT), nullptr);
    EXPECT_NE(arena->hands->GetWeapon(HandSide::RIGHT), nullptr);
    const glm::vec3 at = arena->cameraRig->LocalPosition();
    EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_EQ(arena->crowd.intro, 1) << "the trigger fires once";
}

TEST_F(MatchTest, ASecondTapOnBattleBuildsNothingTwice) {
    arena->match->DeployIntro();
    // The second tap lands during the turn, before the weapons exist; a second intro would show as
    // doubled counters or four weapons.
    world.StepSeconds(0.5f);
    arena->match->DeployIntro();
    world.StepSeconds(2.0f);
    EXPECT_EQ(arena->screens.gamePlay, 1);
    EXPECT_EQ(arena->crowd.intro, 1);
    std::vector<QuorvaneFighter::Scripts::Gameplay::Weapons::WeaponController*> weapons;
    arena->hands->gameObject().GetComponentsInChildren(weapons);
    EXPECT_EQ(weapons.size(), 2u);
}

TEST_F(MatchTest, AnEnemyIndexOutsideTheListIsReportedAndTheFirstEnemyFights) {
    // The test panel's level picks enemies of the full roster; this arena has one.
    QuorvaneFighter::Scripts::Helpers::AdminKey::Level = 5;
    // Level 5 becomes index 4, past the end of this arena's list of one enemy.
    ASSERT_EQ(arena->Profile().IndexEnemy(), 4);
    EXPECT_EQ(arena->match->EnemyCtrl(), arena->enemy);
    EXPECT_TRUE(world.Logged("Enemy index 4"));
    // The level is static and would otherwise carry over into later tests.
    QuorvaneFighter::Scripts::Helpers::AdminKey::Reset();
}

TEST_F(MatchTest, ThePreviewLeavesTheRealEnemyAsleepAndThePlayerUnhurt) {
    arena->match->DebugAnimation();
    // Past the 1.6 s at which a real intro would have woken the enemy.
    world.StepSeconds(1.7f);
    EXPECT_TRUE(DebugAnimationFlag::IsDebug);
    EXPECT_FALSE(arena->enemyParent->ActiveSelf());
    arena->player->GetHit(50);
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth);
    // Also static; left set, it would keep the player unhurt in later tests.
    DebugAnimationFlag::IsDebug = false;
}

TEST_F(MatchTest, TheFirstResultWins) {
    arena->StartBattle();
    arena->match->ShowGameOver();
    arena->match->ShowVictory();
    arena->match->ShowGameOver();
    // Leaves time for delayed screens, so a late victory or second game over would be counted.
    world.StepSeconds(5.0f);
    EXPECT_EQ(arena->screens.gameOver, 1);
    EXPECT_EQ(arena->screens.victory, 0);
    EXPECT_EQ(arena->crowd.outro, 0);
}

}  // namespace
}  // namespace qf::test
