// The enemy: stage scaling, its decisions, the vulnerable window, the skill, hits and death.
#include <gtest/gtest.h>

#include "combat/CombatConstants.h"
#include "combat/support/ArenaTest.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::EnemyConstant;

class EnemyTest : public ArenaTest {
  protected:
    TestArena::EnemyController& Enemy() { return *arena->enemy; }
    float Health() const { return arena->enemyBar.value; }
    // Has to run before StartBattle, since the tests read the scaled health and damage right after
    // it. ASSERT_EQ needs a function returning void, and a failure leaves this helper, not the
    // calling test.
    void SetStage(int stage) {
        // The stage counter follows the enemy counter, one victory at a time.
        for (int i = 0; i < stage; ++i) arena->Profile().SetIndexEnemy(0);
        ASSERT_EQ(arena->Profile().IndexStage(), stage);
    }
};

TEST_F(EnemyTest, StageZeroStartsWithItsHealthAndHalfAnIntervalToTheFirstDecision) {
    arena->StartBattle();
    EXPECT_EQ(Health(), 50.0f);
    EXPECT_EQ(arena->enemyBar.max, 50.0f);
    EXPECT_EQ(arena->enemyBar.sub, 50.0f);
    EXPECT_EQ(Enemy().StrikeDamage(), 10);
    EXPECT_FLOAT_EQ(EnemyConstant::COOLDOWN_ATTACK, 6.0f);
    EXPECT_FLOAT_EQ(EnemyConstant::COOLDOWN_DODGE, 8.0f);
    EXPECT_GE(Enemy().AttackSpeed(), 0.8f);
    EXPECT_LE(Enemy().AttackSpeed(), 1.5f);

    // Half of the 6 s interval is 3 s: the enemy must still be idle at 2.8 s and have decided by
    // 3.1 s.
    world.StepSeconds(2.8f);
    EXPECT_EQ(StateOf(&Enemy()), "Idle") << "no decision before 3 s";
    world.StepSeconds(0.3f);
    const std::string state = StateOf(&Enemy());
    EXPECT_TRUE(state == "AttackLeft" || state == "AttackRight") << state;
    EXPECT_FLOAT_EQ(Enemy().StateMachine()->Speed(), Enemy().AttackSpeed());
}

TEST_F(EnemyTest, ABossStageDoublesHealthAndDamage) {
    SetStage(12);
    arena->StartBattle();
    // Halved, these are 74 health and 18 damage, just under the 77 and 19 of stage 13, which shows
    // that the doubling belongs to the boss stage.
    EXPECT_EQ(Health(), 148.0f);
    EXPECT_EQ(Enemy().StrikeDamage(), 36);
}

TEST_F(EnemyTest, TheStageAfterTheBossIsNotDoubled) {
    SetStage(13);
    arena->StartBattle();
    EXPECT_EQ(Health(), 77.0f);
    EXPECT_EQ(Enemy().StrikeDamage(), 19);
}

TEST_F(EnemyTest, TheGuardStunsOnlyInTheVulnerableWindow) {
    arena->StartBattle();
    // With the decisions stopped the cooldowns stand still, so a change in the two saved values
    // could come only from OnStunned. A decision would also close the window opened below.
    Enemy().StopAll();
    const float attack = Enemy().CooldownAttack();
    const float dodge = Enemy().CooldownDodge();
    Enemy().OnStunned();
    EXPECT_NE(StateOf(&Enemy()), "Stun");
    EXPECT_FLOAT_EQ(Enemy().CooldownAttack(), attack) << "cooldowns untouched outside the window";
    EXPECT_FLOAT_EQ(Enemy().CooldownDodge(), dodge);

    Enemy().WeakestMoment();
    arena->player->OnDefense();  // the player's guard asks the enemy
    world.StepFrames(1);
    EXPECT_EQ(StateOf(&Enemy()), "Stun");
    // No lesson has been saved in this test, so the cooldown drops to 6 / 6 = 1 s.
    EXPECT_FLOAT_EQ(Enemy().CooldownAttack(), EnemyConstant::COOLDOWN_ATTACK / 6.0f)
        << "before the attack lesson the enemy comes back sooner";
    EXPECT_TRUE(Enemy().IsWeakest()) << "further guards in the same window stun again";
}

TEST_F(EnemyTest, AnOpeningDodgeOrGuardLessonBringsTheNextAttackSooner) {
    arena->StartBattle();
    Enemy().StopAll();
    // One flag is up at a time, so each shortened cooldown belongs to one lesson: 6 / 3 = 2 s for
    // the dodge, then 6 / 6 = 1 s for the guard.
    arena->guide.opensDodge = true;
    Enemy().WeakestMoment();
    EXPECT_FLOAT_EQ(Enemy().CooldownAttack(), EnemyConstant::COOLDOWN_ATTACK / 3.0f);
    arena->guide.opensDodge = false;
    arena->guide.opensDefend = true;
    Enemy().WeakestMoment();
    EXPECT_FLOAT_EQ(Enemy().CooldownAttack(), EnemyConstant::COOLDOWN_ATTACK / 6.0f);
}

TEST_F(EnemyTest, AWindUpMakesTheEnemyDodgeOncePerInterval) {
    arena->StartBattle();
    Enemy().StopAll();
    Enemy().ResetControlAI();  // the dodge interval starts over: 8 s
    // ResetControlAI sets the decisions running again, so they are stopped a second time before
    // the player winds up.
    Enemy().StopAll();
    arena->player->HoldingHand();
    world.StepFrames(1);
    EXPECT_FALSE(StateOf(&Enemy()).starts_with("Dodge")) << "within the interval";

    world.StepSeconds(1.0f);
    // The zero has to be written before ResetControlAI, which starts the interval over from this
    // value. DeployDodge is then called directly, without another wind-up.
    EnemyConstant::COOLDOWN_DODGE = 0.0f;
    Enemy().ResetControlAI();
    world.StepFrames(1);
    Enemy().DeployDodge();
    world.StepFrames(1);
    EXPECT_TRUE(StateOf(&Enemy()).starts_with("Dodge")) << StateOf(&Enemy());
}

TEST_F(EnemyTest, TheWindowClosesAtTheNextDecision) {
    arena->StartBattle();
    // The decisions keep running here, because the first of them is what has to close the window.
    Enemy().WeakestMoment();
    ASSERT_TRUE(world.StepUntil([&] { return StateOf(&Enemy()).starts_with("Attack"); }, 400));
    EXPECT_FALSE(Enemy().IsWeakest()) << "closed by the first decision";
}

TEST_F(EnemyTest, AHitDuringTheSkillRemovesHealthWithoutAReaction) {
    arena->PassTutorial();
    arena->StartBattle();
    // Decide at once, again and again, until the skill's chance (20 % and growing) comes up.
    EnemyConstant::COOLDOWN_ATTACK = 0.0f;
    Enemy().ResetControlAI();
    Enemy().StopAll();
    auto* machine = Enemy().StateMachine();
    // Twenty rounds bound the search: at a flat 20 % the chance of missing every time is 0.8^20,
    // about 1 %, and the growing chance makes it smaller still. The fixed seed makes the draws
    // repeatable.
    for (int i = 0; i < 20 && Enemy().State() != StateEnemy::SKILL; ++i) {
        // No frame runs between the rounds, so a trigger set by an earlier round's attack would
        // stay pending and could start that attack in place of the skill.
        machine->ResetTrigger("AttackLeft");
        machine->ResetTrigger("AttackRight");
        Enemy().DeployAttack();
    }
    ASSERT_EQ(Enemy().State(), StateEnemy::SKILL);
    world.StepFrames(1);
    // The aura follows the charging body along its z.
    platform::Transform* root = arena->body->transform().Parent();
    // The aura hangs under the enemy's parent and not under this root, so it does not move along
    // by itself; the matching z shows that the enemy carries it over.
    root->SetLocalPosition({0.0f, 0.0f, -0.7f});
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(arena->aura->transform().LocalPosition().z, -0.7f);
    ASSERT_EQ(StateOf(&Enemy()), "Skill");
    EXPECT_TRUE(arena->aura->IsPlaying());
    Enemy().GetHit(10, 100, true);
    world.StepFrames(1);
    EXPECT_EQ(StateOf(&Enemy()), "Skill") << "the skill cannot be interrupted";
    EXPECT_LT(Health(), arena->enemyBar.max);
    Enemy().RollbackNone();
    EXPECT_EQ(Enemy().State(), StateEnemy::NONE);
    world.StepSeconds(1.5f);  // the last particles run out
    EXPECT_FALSE(arena->aura->IsAlive()) << "the aura stops with the skill";
}

TEST_F(EnemyTest, NoSkillAndNoAttackGuideBeforeTheirLessons) {
    arena->StartBattle();
    for (int i = 0; i < 10; ++i) {
        // Ten rounds of 6 s, the length of the attack interval, give a skill or an attack lesson
        // repeated chances to show up if either were allowed.
        world.StepSeconds(6.0f);
        arena->player->Revive();  // keep the player standing through the enemy's strikes
        EXPECT_NE(Enemy().State(), StateEnemy::SKILL);
    }
    EXPECT_EQ(arena->guide.attackAsked, 0);
}

TEST_F(EnemyTest, TheAttackGuideReplacesTheStrikeWhenItOpens) {
    for (auto c : {TestArena::TutorialCheckpoint::DODGE, TestArena::TutorialCheckpoint::DEFEND}) {
        arena->Profile().Guideline->Save(c);
    }
    // Dodge and guard are saved and the attack lesson is not, so the first decision at 3 s asks
    // the guide. Its yes takes the place of the strike and leaves the enemy idle.
    arena->guide.opensAttack = true;
    arena->StartBattle();
    world.StepSeconds(3.2f);
    EXPECT_EQ(arena->guide.attackAsked, 1);
    EXPECT_EQ(StateOf(&Enemy()), "Idle");
}

TEST_F(EnemyTest, EveryHitRemovesAtLeastOneHealthAndTheDeadTakeNone) {
    arena->StartBattle();
    // The second argument works as a percentage: 0 and 1 at 80 % give 0 and 0.8, and both remove
    // 1, while 10 at 90 % removes 9 (48 to 39). The last hit takes exactly the remaining 39.
    Enemy().GetHit(0, 80, false);
    EXPECT_EQ(Health(), 49.0f);
    Enemy().GetHit(1, 80, false);
    EXPECT_EQ(Health(), 48.0f);
    Enemy().GetHit(10, 90, false);
    EXPECT_EQ(Health(), 39.0f);
    Enemy().GetHit(39, 100, true);
    EXPECT_EQ(Enemy().State(), StateEnemy::DEAD);
    EXPECT_EQ(Health(), 0.0f);
    Enemy().GetHit(10, 100, true);
    EXPECT_EQ(Health(), 0.0f);
}

TEST_F(EnemyTest, ThePreviewsDisabledEnemyIgnoresHits) {
    arena->StartBattle();
    Enemy().SetEnabled(false);
    Enemy().GetHit(100, 100, true);
    EXPECT_EQ(Health(), 50.0f);
    EXPECT_NE(Enemy().State(), StateEnemy::DEAD);
    EXPECT_FALSE(arena->match->IsBattleOver());
}

TEST_F(EnemyTest, DeathOpensTheVictoryFourSecondsLaterAndEndsTheDecisions) {
    arena->StartBattle();
    Enemy().GetHit(100, 100, true);
    world.StepFrames(1);
    EXPECT_EQ(StateOf(&Enemy()), "Die");
    EXPECT_EQ(arena->crowd.outro, 1);
    // The delay is bracketed between about 3.9 s and 4.1 s. The further 10 s outlast the 6 s
    // attack interval, so a decision still running would show.
    world.StepSeconds(3.9f);
    EXPECT_EQ(arena->screens.victory, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(arena->screens.victory, 1);
    world.StepSeconds(10.0f);
    EXPECT_EQ(StateOf(&Enemy()), "Die") << "no decision after death";
    EXPECT_EQ(arena->player->State(), StatePlayer::NONE);
}

TEST_F(EnemyTest, ABulletArrivingAfterTheEnemysDeathChangesNothing) {
    arena->StartBattle();
    // 10 * 10.0 equals the player's full 100. The flight takes 0.5 s, so the enemy is dead before
    // the bullet lands; the 5 s stepped in total also cover the victory delay.
    Enemy().MakeShot(10.0f);  // a bullet that would kill the player
    Enemy().GetHit(100, 100, true);
    world.StepSeconds(1.0f);
    EXPECT_EQ(arena->player->State(), StatePlayer::NONE);
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth);
    world.StepSeconds(4.0f);
    EXPECT_EQ(arena->screens.victory, 1);
    EXPECT_EQ(arena->screens.gameOver, 0);
}

TEST_F(EnemyTest, APlayerShotLandingAfterThePlayersDeathChangesNothing) {
    arena->Equip(ItemIdentifier::Gun001, ItemIdentifier::None);
    arena->StartBattle();
    Enemy().StopAll();
    // The projectile appears some frames after hold and release, so the test waits for one in
    // flight before it kills the player.
    arena->player->OnHoldHandLeft();
    arena->player->OnReleaseHandLeft();
    ASSERT_TRUE(world.StepUntil(
        [] {
            return QuorvaneFighter::Scripts::Gameplay::Projectiles::BaseProjectile::InFlight() > 0;
        },
        60));
    arena->player->GetHit(500);
    // At 30 units per second the shot needs about 0.1 s for the 3 units to the enemy, so one
    // second is ample time to land.
    world.StepSeconds(1.0f);
    EXPECT_EQ(Health(), 50.0f);
    EXPECT_EQ(arena->screens.gameOver, 1);
    EXPECT_EQ(arena->screens.victory, 0);
}

TEST_F(EnemyTest, AStrikeLandsItsDamageOnThePlayer) {
    arena->StartBattle();
    Enemy().MakeDamage(1.5f);  // 15
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth - 15);
    // Revive restores half of the maximum, 50 here, so the rounded 2 leaves 48.
    arena->player->Revive();
    Enemy().MakeDamage(0.25f);  // 2.5 goes to the even neighbour
    EXPECT_EQ(arena->playerBar.value, 0.5f * arena->playerBar.max - 2);
}

TEST_F(EnemyTest, ARevivedPlayerFacesANewHalfInterval) {
    arena->StartBattle();
    Enemy().StopAll();
    const float left = Enemy().CooldownAttack();
    world.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(Enemy().CooldownAttack(), left) << "stopped: nothing counts down";
    Enemy().ResetControlAI();
    // The restart gives a full 3 s again, whatever was left before the stop, so the change falls
    // between 2.9 s and 3.1 s.
    world.StepSeconds(2.9f);
    EXPECT_EQ(StateOf(&Enemy()), "Idle");
    world.StepSeconds(0.2f);
    EXPECT_NE(StateOf(&Enemy()), "Idle");
}

}  // namespace
}  // namespace qf::test
