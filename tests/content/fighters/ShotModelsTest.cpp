// Every gun has a shot to fire, and a hit spark plays each time it is handed out and puts
// itself away when it is over.
#include <gtest/gtest.h>

#include "content/fighters/ShotModels.h"
#include "content/fighters/WeaponModels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Fighters;

// The comparison is between two booleans, so it fails both ways: a gun that gets null, and a sword
// or shield that gets a shot. Meshes are searched for only when there is a shot, because null is
// the right answer for the other families.
TEST(ShotModels, EveryGunHasAShotAndNothingElseDoes) {
    HeadlessWorld world;
    for (const WeaponModel& m : WeaponModels()) {
        const bool gun = m.family == WeaponFamily::Gun || m.family == WeaponFamily::MachineGun;
        platform::GameObject* shot = BuildShotModel(m.templateName, nullptr);
        EXPECT_EQ(shot != nullptr, gun) << m.name;
        if (shot) {
            std::vector<platform::render::MeshRenderer*> meshes;
            shot->GetComponentsInChildren(meshes);
            EXPECT_FALSE(meshes.empty()) << m.name << " fires something visible";
        }
    }
}

TEST(ShotModels, EnemyBulletsDifferBySize) {
    HeadlessWorld world;
    platform::GameObject* light = BuildEnemyBullet(EnemyAttack::LightBullets, nullptr);
    platform::GameObject* heavy = BuildEnemyBullet(EnemyAttack::HeavyBullets, nullptr);
    // Size is judged by the x scale of the child named Core alone, so both bullets must keep a
    // child of that name.
    EXPECT_LT(light->transform().Find("Core")->LocalScale().x,
              heavy->transform().Find("Core")->LocalScale().x);
}

TEST(ShotModels, AHitSparkPlaysEachTimeItIsHandedOutAndPutsItselfAway) {
    HeadlessWorld world;
    platform::GameObject* spark = BuildHitSpark(nullptr);
    auto* ps = spark->GetComponent<platform::render::ParticleSystem>();
    // The first round covers the newly built spark and the second the reactivated one, so a
    // particle system that starts only on creation fails at use 1.
    for (int use = 0; use < 2; ++use) {
        world.StepFrames(3);
        EXPECT_GT(ps->ParticleCount(), 0) << "use " << use;
        world.StepSeconds(1.0f);
        EXPECT_FALSE(spark->ActiveSelf()) << "over, and back for the pool";
        spark->SetActive(true);  // the pool hands it out again
    }
}

}  // namespace
}  // namespace qf::test
