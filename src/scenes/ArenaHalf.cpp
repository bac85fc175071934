/*
 * Assembles the fight's objects in code: arenas, inactive templates for weapons and shots, the
 * enemies, the player's rig and the match controller. Dependencies set the order: the hit spark
 * comes before the weapons and shots that point at it, the templates before the enemies and hands
 * that copy them, and the match controller last, once there are fighters to give it. Components
 * are mostly added to inactive objects, so that they wake only after their references are filled
 * in.
 */
#include "scenes/ArenaHalf.h"

#include <string>

#include "combat/FastGlitch.h"
#include "combat/HandController.h"
#include "combat/enemy/BulletEnemy.h"
#include "combat/enemy/EnemyDamageCtrl.h"
#include "combat/weapons/BaseProjectile.h"
#include "combat/weapons/MachineGun.h"
#include "combat/weapons/MeleeWeapons.h"
#include "combat/weapons/RangedWeapon.h"
#include "content/arenas/Arenas.h"
#include "content/arenas/BattleDressing.h"
#include "content/arenas/MovingBatch.h"
#include "content/fighters/EnemyLooks.h"
#include "content/fighters/EnemyRig.h"
#include "content/fighters/FighterContract.h"
#include "content/fighters/PlayerRig.h"
#include "content/fighters/ShotModels.h"
#include "content/fighters/WeaponModels.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/shake/ShakeRig.h"
#include "profile/definitions/AudioId.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace Scripts::Gameplay;
namespace Fighters = Content::Fighters;
using Fighters::WeaponFamily;

constexpr float kShotSpeed = 24.0f;
constexpr glm::vec3 kShotBox{0.12f, 0.12f, 0.3f};

// A fighter is dozens of small parts on a few materials, and under the software rasterizer each
// draw costs more than its triangles: the parts are merged per material, as the crowd's are.
Content::Arenas::MovingBatch* MergeParts(GameObject& fighter) {
    // Gathers the parts present now; parts added later need another Gather, as BuildPlayer
    // arranges for mounted weapons.
    auto* batch = fighter.AddComponent<Content::Arenas::MovingBatch>();
    batch->Gather();
    return batch;
}

// Builds `build` under `root`, kept inactive: copies are made active where they are used.
template <typename Build>
GameObject* Template(Transform& root, Build build) {
    // A builder may return null, which is passed on, so callers check before adding components.
    GameObject* o = build(&root);
    if (o) o->SetActive(false);
    return o;
}

// Makes the projectile copied by one gun; returns null when there is no shot model for that
// weapon, and the gun's Projectile is then null.
GameObject* ShotTemplate(std::string_view weaponTemplate, Transform& root, GameObject* spark) {
    GameObject* shot =
        Template(root, [&](Transform* p) { return Fighters::BuildShotModel(weaponTemplate, p); });
    if (!shot) return nullptr;
    shot->AddComponent<physics::Rigidbody>();
    auto* box = shot->AddComponent<physics::BoxCollider>();
    box->SetSize(kShotBox);
    // A trigger reports overlaps without pushing bodies apart, so a shot does not shove what it
    // meets.
    box->SetIsTrigger(true);
    auto* projectile = shot->AddComponent<Projectiles::BaseProjectile>();
    projectile->Speed = kShotSpeed;
    projectile->HitEffect = spark;
    return shot;
}

// Shared by swords and fists: looks up the impact point by name at any depth of the model and sets
// the common spark.
void ArmMelee(Weapons::MeleeStrike& strike, GameObject& model, GameObject* spark) {
    strike.ImpactPoint = BaseFeatures::TransformExtensions::FindDeepChilds(
        &model.transform(), std::string(Fighters::kImpactPoint));
    strike.HitEffect = spark;
}

// One template per hand item: the model with the behaviour of its family.
std::vector<GameObject*> WeaponTemplates(Transform& root, GameObject* spark) {
    // Skipped shields and models that fail to build leave no hole, so a position in this list need
    // not match the one in WeaponModels.
    std::vector<GameObject*> out;
    for (const Fighters::WeaponModel& m : Fighters::WeaponModels()) {
        if (m.family == WeaponFamily::Shield) continue;  // worn, never in a hand
        GameObject* model = Template(
            root, [&](Transform* p) { return Fighters::BuildWeaponModel(m.templateName, p); });
        if (!model) continue;
        Weapons::WeaponController* weapon = nullptr;
        switch (m.family) {
            case WeaponFamily::Sword: {
                auto* sword = model->AddComponent<Weapons::SwordController>();
                ArmMelee(*sword, *model, spark);
                weapon = sword;
                break;
            }
            case WeaponFamily::Gun:
            case WeaponFamily::MachineGun: {
                // Both kinds are set up through the RangedWeapon pointer, so a machine gun gets
                // the same fire point, shot and muzzle setting as a plain gun.
                Weapons::RangedWeapon* gun = m.family == WeaponFamily::MachineGun
                                                 ? model->AddComponent<Weapons::MachineGun>()
                                                 : model->AddComponent<Weapons::RangedWeapon>();
                gun->FirePoint =
                    BaseFeatures::TransformExtensions::FindDeepChilds<render::ParticleSystem>(
                        &model->transform(), std::string(Fighters::kFirePoint));
                gun->Projectile = ShotTemplate(m.templateName, root, spark);
                gun->IsPremuzzle = m.premuzzle;
                weapon = gun;
                break;
            }
            // Whatever is neither sword nor gun becomes a fist. Shields would land here too but
            // for the skip at the top of the loop.
            default: {
                auto* fist = model->AddComponent<Weapons::PunchController>();
                ArmMelee(*fist, *model, spark);
                weapon = fist;
                break;
            }
        }
        // The table stores the sound as text. A name that does not parse leaves the weapon's own
        // default key; the pointer is set by every branch above.
        if (auto sound = EnumParse<Scripts::Audios::AudioId::MainCharacter>(m.attackSound))
            weapon->AudioAttackKey = *sound;
        out.push_back(model);
    }
    return out;
}

// Builds the rig outside "Arena", with no parent, so hiding the arena leaves the camera alone. The
// player stands at 1.8 and the rig rests 0.1 higher, so the rest aim of -0.5 lies at height 1.4,
// at the enemies' depth of 3.2.
PlayerController* BuildPlayer(ArenaHalf& half, const std::vector<GameObject*>& weapons) {
    const Fighters::PlayerRig rig = Fighters::BuildPlayerRig(nullptr, kPlayerPosition);
    // The components read their references when they wake.
    rig.player->SetActive(false);
    half.cameraRig = rig.containCamera;
    // The enemies stand a little below the eyes: at rest the aim point is on their heads, so a
    // strike without a drag lands, and the HUD's reticle is drawn there.
    rig.targetAttack->SetLocalPosition(kRestAim);
    half.aimPoint = rig.targetAttack;
    half.camera = rig.camera;
    rig.containCamera->gameObject().AddComponent<shake::ShakeRig>();
    auto* glitch = rig.camera->gameObject().AddComponent<FastGlitch>();
    // The effect stays off until something switches it on; the player gets the pointer below.
    glitch->SetEnabled(false);

    // Held as an ObjectRef because the callback below can be called long after this function, when
    // the batch may be gone.
    const ObjectRef<Content::Arenas::MovingBatch> merge = MergeParts(*rig.handBehaviour);
    auto* hands = rig.handBehaviour->AddComponent<HandController>();
    // Each fight's weapons are mounted at its intro; the batch takes their parts in then.
    hands->WeaponsMounted = [merge] {
        if (Content::Arenas::MovingBatch* batch = merge.Get()) batch->Gather();
    };
    hands->ContainerBareHandLeft = rig.containerBareHandLeft;
    hands->ContainerBareHandRight = rig.containerBareHandRight;
    hands->ContainerSwordLeft = rig.containerSwordLeft;
    hands->ContainerSwordRight = rig.containerSwordRight;
    hands->ContainerGunLeft = rig.containerGunLeft;
    hands->ContainerGunRight = rig.containerGunRight;
    hands->WeaponTemplates = weapons;

    // The body's clips play only once the fight begins.
    rig.body->SetEnabled(false);
    // The rig is still inactive here and stays so on return, which leaves time for the remaining
    // references to be set before it is activated.
    auto* player = rig.player->AddComponent<PlayerController>();
    player->HandBehaviour = hands;
    player->GlitchFX = glitch;
    return player;
}

// Makes two bullet templates shared by all enemies, then one enemy for each entry of the looks
// table, in table order.
void BuildEnemies(ArenaHalf& half, Transform& parent, Transform& templates) {
    GameObject* light = Template(templates, [](Transform* p) {
        return Fighters::BuildEnemyBullet(Fighters::EnemyAttack::LightBullets, p);
    });
    if (light) light->AddComponent<Enemy::LightBulletEnemy>();
    GameObject* heavy = Template(templates, [](Transform* p) {
        return Fighters::BuildEnemyBullet(Fighters::EnemyAttack::HeavyBullets, p);
    });
    if (heavy) heavy->AddComponent<Enemy::HeavyBulletEnemy>();

    const auto& looks = Fighters::EnemyLooks();
    for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
        const Fighters::EnemyRig rig = Fighters::BuildEnemy(i, &parent, kEnemyPosition);
        // All enemies are built on the same spot, so each holder is switched off and only the one
        // fighting should be on. This also delays the waking of the components added next.
        rig.holder->SetActive(false);
        MergeParts(*rig.enemy);
        rig.enemy->AddComponent<Enemy::EnemyDamageCtrl>()->FirePoint = rig.firePoint;
        auto* enemy = rig.enemy->AddComponent<EnemyController>();
        const Fighters::EnemyAttack attack = looks[static_cast<std::size_t>(i)].attack;
        // Any attack other than HeavyBullets gets the light template, so a new attack kind needs
        // its own case here.
        enemy->BulletTemplate = attack == Fighters::EnemyAttack::HeavyBullets ? heavy : light;
        half.enemies.push_back(enemy);
    }
}

MapHolder* BuildMaps(Transform& parent) {
    GameObject* holder = GameObject::Create("MapHolder", &parent);
    // The rotation is read and the arena placed when the holder wakes, so its list comes first.
    holder->SetActive(false);
    auto* maps = holder->AddComponent<MapHolder>();
    const auto& infos = Content::Arenas::ArenaInfos();
    for (int i = 0; i < Content::Arenas::kArenaCount; ++i) {
        MapInformation info;
        // Arena and position are paired by index, so ArenaInfos must have at least kArenaCount
        // entries in the order BuildArena uses.
        info.Map = Content::Arenas::BuildArena(i, &holder->transform());
        info.Position = infos[static_cast<std::size_t>(i)].positions;
        maps->MapInformations.push_back(std::move(info));
    }
    // "Arena" is active at this point, so the holder wakes here with its full list.
    holder->SetActive(true);
    return maps;
}

}  // namespace

// Returns raw pointers into the built scene. The match object and the player are still inactive,
// and the caller finishes the wiring before activating them.
ArenaHalf BuildArenaHalf() {
    ArenaHalf half;
    half.arena = GameObject::Create("Arena");
    Transform& arena = half.arena->transform();
    half.maps = BuildMaps(arena);

    Transform& templates = GameObject::Create("Templates", &arena)->transform();
    GameObject* spark =
        Template(templates, [](Transform* p) { return Fighters::BuildHitSpark(p); });
    const std::vector<GameObject*> weapons = WeaponTemplates(templates, spark);

    GameObject* enemies = GameObject::Create("Enemies", &arena);
    BuildEnemies(half, enemies->transform(), templates);
    half.player = BuildPlayer(half, weapons);

    GameObject* matchObject = GameObject::Create("Gameplay");
    matchObject->SetActive(false);
    half.match = matchObject->AddComponent<GameplayController>();
    half.match->PlayerCtrl = half.player;
    half.match->Enemies = half.enemies;
    half.match->ContainCamera = half.cameraRig;
    // Dressing takes the match and the player by reference, so both must exist first; only the
    // crowd is kept from its result.
    half.crowd = Content::Arenas::DressBattle(*half.match, *half.player, &arena).crowd;
    return half;
}

}  // namespace QuorvaneFighter::Scenes
