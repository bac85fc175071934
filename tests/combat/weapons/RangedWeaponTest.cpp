// Guns: the magazine, the machine gun's split, projectiles that hit once or retire, the muzzle.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/support/ArenaTest.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Gameplay::Projectiles::BaseProjectile;
using QuorvaneFighter::Scripts::Gameplay::Weapons::RangedWeapon;

class RangedTest : public ArenaTest {
  protected:
    // Guns go in the left hand here, and the right stays empty. As in the melee tests, the enemy
    // is stopped once the battle runs.
    void Fight(ItemIdentifier left) {
        arena->Equip(left, ItemIdentifier::None);
        arena->StartBattle();
        arena->enemy->StopAll();
    }
    QuorvaneFighter::Scripts::Gameplay::Weapons::WeaponController& Gun() {
        return *arena->hands->GetWeapon(HandSide::LEFT);
    }
    float EnemyHealth() const { return arena->enemyBar.value; }
};

// CountCombo goes from 1 while the shot is loaded to -1 once it is fired, so a negative count, not
// zero, marks the unloaded gun.
TEST_F(RangedTest, ASingleShotGunFiresOnceAtTheStrikeAndReportsEmptyAtOnce) {
    Fight(ItemIdentifier::Gun001);
    arena->player->OnHoldHandLeft();
    EXPECT_EQ(Gun().CountCombo(), 1);
    arena->player->OnReleaseHandLeft();
    world.StepSeconds(0.3f);
    EXPECT_EQ(Gun().CountCombo(), -1) << "empty and unloaded again";
    EXPECT_EQ(BaseProjectile::InFlight(), 1u);
    EXPECT_FALSE(arena->icAttackLeft->RaycastTarget());
    EXPECT_TRUE(arena->hud.amounts.empty()) << "a single-shot gun shows no count";
}

TEST_F(RangedTest, AShotHitsOnceEvenThroughTwoHurtBoxes) {
    Fight(ItemIdentifier::Gun001);
    // Fast enough to cross both boxes in one physics step.
    arena->projectileTemplate->GetComponent<BaseProjectile>()->Speed = 300.0f;
    // These two direct calls take the place of the hold and the strike event, in that order, so
    // the test does not depend on the rig's timing.
    Gun().GetCountCombo();
    Gun().OnDamageable();
    // The wait ends when no projectile is left in flight, and gives up at the limit of 120.
    // Without a retired shot the health below would prove nothing, hence the assert.
    ASSERT_TRUE(world.StepUntil([] { return BaseProjectile::InFlight() == 0; }, 120));
    EXPECT_EQ(EnemyHealth(), 40.0f) << "one hit of 10 at 100 %";
}

TEST_F(RangedTest, AShotThatMissesRetiresAfterItsLifetime) {
    Fight(ItemIdentifier::Gun001);
    arena->enemyParent->SetActive(false);
    world.StepFrames(1);
    arena->aim->SetPosition({0.0f, 2.0f, 5.0f});
    // The gun holds one shot, so it has to be loaded again before each of the three.
    for (int i = 0; i < 3; ++i) {
        Gun().GetCountCombo();
        Gun().OnDamageable();
    }
    EXPECT_EQ(BaseProjectile::InFlight(), 3u);
    // The extra 0.2 s leaves room for the frame in which the shots retire.
    world.StepSeconds(BaseProjectile::kLifetime + 0.2f);
    EXPECT_EQ(BaseProjectile::InFlight(), 0u) << "back in the pool, not flying forever";
}

// Straight ahead is the edge case: the turn from +z to +z has no axis of its own, and dividing by
// a zero length would give NaN. The slanted aim is not of unit length, so it is normalized before
// the comparison; a dot product of 1 then means the same direction.
TEST_F(RangedTest, AShotStraightAheadLooksAlongItsPath) {
    const glm::quat r = RangedWeapon::ShotRotation({0.0f, 0.0f, 3.0f});
    const glm::vec3 forward = r * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::dot(forward, glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.w));
    const glm::vec3 slanted = RangedWeapon::ShotRotation({1.0f, 0.5f, 3.0f}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::dot(slanted, glm::normalize(glm::vec3(1.0f, 0.5f, 3.0f))), 1.0f, 1e-5f);
}

TEST_F(RangedTest, AGunWithoutAFirePointShootsFromItselfAndSaysSo) {
    Fight(ItemIdentifier::Gun001);
    // A cast to a reference throws if the left hand holds no ranged weapon, so the test stops here
    // instead of using a null pointer.
    auto& gun = dynamic_cast<RangedWeapon&>(Gun());
    gun.FirePoint = nullptr;
    gun.GetCountCombo();
    gun.OnDamageable();
    EXPECT_TRUE(world.Logged("FirePoint"));
    EXPECT_EQ(BaseProjectile::InFlight(), 1u);
}

// Ten shots share a damage of 5, which puts each share below one point.
class MachineGunTest : public RangedTest {
    arena::ItemNumbers Numbers() const override { return {.damage = 5, .burst = 10}; }
};

TEST_F(MachineGunTest, EachShotOfALongBurstDealsAtLeastOne) {
    Fight(ItemIdentifier::Gun005);
    Gun().GetCountCombo();
    Gun().OnDamageable();
    world.StepSeconds(0.5f);
    EXPECT_EQ(EnemyHealth(), 49.0f) << "5 / 10 rounds down to 0; a shot deals 1";
    EXPECT_EQ(arena->hud.amounts.back(), 9) << "the count after the shot";
}

TEST_F(MachineGunTest, AHeldBurstEmptiesTheMagazineAndStartsTheCooldown) {
    Fight(ItemIdentifier::Gun005);
    arena->player->OnHoldHandLeft();
    EXPECT_EQ(arena->hud.amounts.back(), 10);
    // The button stays held while the burst runs; the wait ends when the count turns negative.
    ASSERT_TRUE(world.StepUntil([&] { return Gun().CountCombo() < 0; }, 200));
    EXPECT_FALSE(arena->player->IsRapidFiring());
    EXPECT_FALSE(arena->icAttackLeft->RaycastTarget());
    // The last shots may still be flying when the magazine is empty, so the health is read a
    // second later: 50 - 10 x 1 = 40.
    world.StepSeconds(1.0f);
    EXPECT_EQ(EnemyHealth(), 40.0f) << "ten shots of 1";
    // The release comes after the burst, and 0.5 s is enough to pass the strike event at 0.3 s.
    arena->player->OnReleaseHandLeft();
    world.StepSeconds(0.5f);
    EXPECT_EQ(EnemyHealth(), 40.0f) << "the strike event fires no extra shot";
}

}  // namespace
}  // namespace qf::test
