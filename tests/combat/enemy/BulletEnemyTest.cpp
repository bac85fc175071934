// Enemy bullets: both flights arrive at the player's place after their duration, and what the
// player does then decides what they do.
#include <gtest/gtest.h>

#include "combat/support/ArenaTest.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Gameplay::Enemy::BulletEnemy;
using QuorvaneFighter::Scripts::Gameplay::Enemy::HeavyBulletEnemy;

class BulletTest : public ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        arena->StartBattle();
        // Stopping the enemy's decisions keeps its own strikes and shots out of the counts, so the
        // shot a test makes by hand is the one in flight.
        arena->enemy->StopAll();
    }
};

TEST_F(BulletTest, ALightBulletArrivesAfterItsDurationWithTheScaledDamage) {
    // MakeShot scales the strike damage, which is 10 at stage zero: 10 * 2.0 = 20.
    arena->enemy->MakeShot(2.0f);  // 20
    ASSERT_EQ(BulletEnemy::InFlight(), 1u);
    world.StepSeconds(0.4f);
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth);
    world.StepSeconds(0.2f);
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth - 20);
    EXPECT_EQ(BulletEnemy::InFlight(), 0u) << "back in its pool";
}

TEST_F(BulletTest, AHeavyBulletArcsOntoThePlayer) {
    arena->bulletTemplate->AddComponent<HeavyBulletEnemy>();
    arena->bulletTemplate->GetComponent<HeavyBulletEnemy>()->Duration = 0.5f;
    // Only the heavy flight on this template.
    platform::GameObject::Destroy(
        arena->bulletTemplate
            ->GetComponent<QuorvaneFighter::Scripts::Gameplay::Enemy::LightBulletEnemy>());
    world.StepFrames(1);
    arena->enemy->MakeShot(1.0f);
    // The pooled copy carries the template's name plus a number; plain "EnemyBullet" would be the
    // template itself.
    platform::GameObject* bullet = platform::GameObject::Find("EnemyBullet (1)");
    ASSERT_NE(bullet, nullptr);
    float highest = 0.0f;
    for (int i = 0; i < 25; ++i) {
        world.StepFrames(1);
        // The muzzle stands at height 2.0 and the player's object at 1.9, so a flight that passes
        // 2.2 has to have curved upwards. The height is sampled frame by frame because the peak
        // lies in mid-flight.
        highest = std::max(highest, bullet->transform().Position().y);
    }
    EXPECT_GT(highest, 2.2f) << "above the straight line from the muzzle to the player";
    world.StepSeconds(0.2f);
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth - 10);
}

TEST_F(BulletTest, AGuardRaisedBeforeItArrivesBlocksIt) {
    arena->enemy->MakeShot(1.0f);
    world.StepSeconds(0.2f);
    // The guard goes up at 0.2 s and the bullet lands at 0.5 s, so the guard has to hold for those
    // 0.3 s.
    arena->player->OnDefense();
    world.StepSeconds(0.4f);
    EXPECT_EQ(arena->playerBar.value, TestArena::kPlayerHealth);
    EXPECT_EQ(BulletEnemy::InFlight(), 0u);
}

}  // namespace
}  // namespace qf::test
