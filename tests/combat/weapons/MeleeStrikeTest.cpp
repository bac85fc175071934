// The melee family's box sweep: hurt levels, the minimum damage, misses and the sides.
#include <gtest/gtest.h>

#include "combat/support/ArenaTest.h"

namespace qf::test {
namespace {

class MeleeTest : public ArenaTest {
  protected:
    // The enemy is stopped after the battle has started, so that the health the tests read changes
    // through the player's strikes.
    void Fight(ItemIdentifier right) {
        arena->Equip(ItemIdentifier::None, right);
        arena->StartBattle();
        arena->enemy->StopAll();
    }
    // Needs Fight to have run first. An empty right hand also counts as a melee weapon: the tests
    // pass None and still get a strike here.
    QuorvaneFighter::Scripts::Gameplay::Weapons::MeleeStrike& Strike() {
        return *dynamic_cast<QuorvaneFighter::Scripts::Gameplay::Weapons::MeleeStrike*>(
            arena->hands->GetWeapon(HandSide::RIGHT));
    }
    float EnemyHealth() const { return arena->enemyBar.value; }
};

// The enemy starts with 50 health and the damage is 10. Two boxes are touched, but the better
// level is applied once: 50 - 10 = 40.
TEST_F(MeleeTest, TheSweepCountsTheBestHurtLevelItTouched) {
    Fight(ItemIdentifier::Sword001);
    arena->hands->GetWeapon(HandSide::RIGHT)->OnDamageable();
    EXPECT_EQ(Strike().LastHitCount(), 2) << "body (level 1) and legs (level 3)";
    EXPECT_EQ(Strike().LastPercent(), 100);
    EXPECT_EQ(EnemyHealth(), 40.0f);
}

TEST_F(MeleeTest, AnOuterHurtBoxAloneCountsEightyPercent) {
    Fight(ItemIdentifier::Sword001);
    arena->body->gameObject().SetActive(false);
    // A frame passes so that the sweep no longer meets the body that was just switched off. Then
    // 80 % of 10 is 8, and 50 - 8 = 42.
    world.StepFrames(1);
    arena->hands->GetWeapon(HandSide::RIGHT)->OnDamageable();
    EXPECT_EQ(Strike().LastPercent(), 80);
    EXPECT_EQ(EnemyHealth(), 42.0f);
}

class WeakMeleeTest : public MeleeTest {
    arena::ItemNumbers Numbers() const override { return {.damage = 1}; }
};

// 80 % of 1 is 0.8, less than a whole point, yet the health goes from 50 to 49.
TEST_F(WeakMeleeTest, OneDamageAtEightyPercentStillRemovesOne) {
    Fight(ItemIdentifier::Sword001);
    arena->body->gameObject().SetActive(false);
    world.StepFrames(1);
    arena->hands->GetWeapon(HandSide::RIGHT)->OnDamageable();
    EXPECT_EQ(EnemyHealth(), 49.0f);
}

TEST_F(MeleeTest, AMissHurtsNothingAndStillCostsTheCooldown) {
    Fight(ItemIdentifier::None);
    // Aim away from the enemy.
    arena->aim->SetPosition({0.0f, 2.0f, -5.0f});
    arena->player->OnHoldHandRight();
    arena->player->OnReleaseHandRight();
    // Checked before any time passes: the button is blocked from the release on, not from the
    // strike event.
    EXPECT_FALSE(arena->icAttackRight->RaycastTarget());
    world.StepSeconds(0.5f);  // the strike event
    EXPECT_EQ(Strike().LastHitCount(), 0);
    EXPECT_EQ(EnemyHealth(), 50.0f);
}

TEST_F(MeleeTest, AFullStrikeThroughTheRigHurtsTheEnemyOnTheAimedSide) {
    Fight(ItemIdentifier::None);
    arena->player->OnHoldHandRight();
    world.StepSeconds(0.3f);  // held pose
    arena->player->OnReleaseHandRight();
    world.StepSeconds(0.3f);  // strike
    EXPECT_EQ(EnemyHealth(), 40.0f);
    // The damage is already counted; the extra frame lets the animator enter the state it was
    // triggered into.
    world.StepFrames(1);
    EXPECT_EQ(StateOf(arena->enemy), "Hit_Left") << "a straight aim (yaw 0) strikes the left";
}

}  // namespace
}  // namespace qf::test
