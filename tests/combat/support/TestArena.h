/*
 * Sets up the global services and the scene a fight needs, and undoes the global part again on
 * destruction. The constructor prepares storage, items and the profile; Build then creates the
 * objects and wires them to the recorders, and StartBattle plays the intro up to the first moment
 * of the fight. Equipment and tutorial progress go into the profile before StartBattle. Because
 * services, pools and time scale are shared by the whole process, arenas have to live one after
 * another, each inside the lifetime of its world.
 */
#pragma once
// A whole small arena for the fight, built in a headless world: a profile with a synthetic item
// table, the match controller, the player's rig with both hands and their weapon templates, and
// one enemy with hurt boxes on the "Enemy" layer. Recording stand-ins take the screens' calls.
//
// Layout (world units, +z ahead of the player): the player's camera stands at (0, 2, 0) and aims
// at (0, 2, 5); the enemy's hurt boxes stand around (0, 2, 3).
#include <memory>
#include <string>

#include "combat/FastGlitch.h"
#include "combat/GameplayController.h"
#include "combat/HandController.h"
#include "combat/PlayerController.h"
#include "combat/enemy/BulletEnemy.h"
#include "combat/enemy/EnemyController.h"
#include "combat/enemy/EnemyDamageCtrl.h"
#include "combat/support/FakeScreens.h"
#include "combat/support/TestRigs.h"
#include "combat/weapons/BaseProjectile.h"
#include "combat/weapons/MachineGun.h"
#include "combat/weapons/MeleeWeapons.h"
#include "combat/weapons/RangedWeapon.h"
#include "framework/collections/SimplePool.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/shake/ShakeRig.h"
#include "platform/ui/Image.h"
#include "profile/DataManager.h"
#include "profile/RandomUtilities.h"
#include "services/RemoteConfigHandle.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

namespace arena {

using namespace QuorvaneFighter::Scripts;
using Definition::Enums::ItemClass;
using Definition::Enums::ItemIdentifier;
using Definition::Enums::ItemRank;

// Every hand item hits for `damage`; guns named in `bursts` fire magazines of 5.
struct ItemNumbers {
    int damage = 10;
    float cooldown = 1.0f;
    // Used as the combo count of the multi-shot gun, Gun005; the other hand weapons get 1 and
    // shields 0.
    int burst = 5;
    float fireRate = 0.1f;
};

// The result depends on nothing but the arguments. The item catalogue and BuildWeaponTemplates
// both call it with the same numbers, which is what keeps their template names and classes in
// step.
inline std::shared_ptr<ScriptableObjs::WeaponProperties> MakeItem(ItemIdentifier id,
                                                                  const ItemNumbers& n) {
    auto p = std::make_shared<ScriptableObjs::WeaponProperties>();
    const std::string name = platform::EnumToString(id);
    p->Id = id;
    p->Name = name;
    p->WeaponTemplate = "weapon_" + name;
    p->FragmentsToUnlock = 1;
    // The prefixes are tested in order, and "Armor_Shoe" has to come before "Armor", which would
    // otherwise claim the shoes as well. A name that fits no prefix becomes BARE_HAND.
    p->Class = name.starts_with("Sword")        ? ItemClass::SWORD
               : name.starts_with("Gun")        ? ItemClass::GUN
               : name.starts_with("Shield")     ? ItemClass::SHIELD
               : name.starts_with("Armor_Shoe") ? ItemClass::SHOE
               : name.starts_with("Armor")      ? ItemClass::ARMOR
                                                : ItemClass::BARE_HAND;
    p->IsMultiShot = id == ItemIdentifier::Gun005;
    p->FireRate = n.fireRate;
    const bool worn = p->Class == ItemClass::ARMOR || p->Class == ItemClass::SHOE;
    // Worn items have no cooldown and shields have a fixed 3 s, so ItemNumbers::cooldown reaches
    // only swords, guns and bare hands.
    const float cooldown = worn ? 0.0f : p->Class == ItemClass::SHIELD ? 3.0f : n.cooldown;
    const int combo = p->IsMultiShot ? n.burst : worn || p->Class == ItemClass::SHIELD ? 0 : 1;
    // The comparison relies on the order of ItemClass: whatever stands at ARMOR or later gets a
    // fixed 20, whatever `numbers` a test passes in.
    const int damage = p->Class >= ItemClass::ARMOR ? 20 : n.damage;  // worn: health
    // One rank is filled in, so an item has to stay at this rank for its numbers to be found.
    p->Hierarchies.Add(ItemRank::普通, {5, damage, cooldown, combo, 10, 1});
    p->UpgradeParams.Add(ItemRank::普通, {0, 0.0f, 0, 0, 0});
    return p;
}

}  // namespace arena

class TestArena {
  public:
    using GameplayController = QuorvaneFighter::Scripts::Gameplay::GameplayController;
    using PlayerController = QuorvaneFighter::Scripts::Gameplay::PlayerController;
    using HandController = QuorvaneFighter::Scripts::Gameplay::HandController;
    using EnemyController = QuorvaneFighter::Scripts::Gameplay::EnemyController;
    using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
    using DataManager = QuorvaneFighter::Scripts::DataManager;
    using TutorialCheckpoint = QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint;

    static constexpr float kPlayerHealth = 100.0f;
    // The constructor gives this layer the name "Enemy" and HurtBox puts the enemy's colliders on
    // it; the destructor takes the name away again.
    static constexpr int kEnemyLayer = 8;

    // The order matters: the preference store is open and the items are registered before the
    // DataManager is created, so it finds both. The two frames at the end give it time to run
    // before a test touches Profile().
    explicit TestArena(HeadlessWorld& world, arena::ItemNumbers numbers = {})
        : world_(world), numbers_(numbers), playerBar(kPlayerHealth) {
        platform::prefs::PreferenceStore::Current().Open(world.DataDir());
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
            const ItemIdentifier id = m.value;
            // The generator can run after this constructor has returned, so it captures the id and
            // the numbers by value.
            catalogue.AddGenerated("test/" + std::string(m.name),
                                   [id, numbers] { return arena::MakeItem(id, numbers); },
                                   {"DataWeapon"});
        }
        QuorvaneFighter::Scripts::API::CloudServices::RemoteConfigHandle::Initialize();
        platform::physics::LayerMask::SetLayerName(kEnemyLayer, "Enemy");
        DataManager::CreateSingleton();
        world.StepFrames(2);
    }

    // Undoes the shared state so that the next test starts afresh. The pool and the DataManager go
    // while the preference store is still open, and OnLoaded is cleared separately because its
    // listeners do not belong to the singleton instance. A time scale changed during a fight would
    // otherwise slow or speed up the next test.
    ~TestArena() {
        BaseFeatures::SimplePool::Release();
        DataManager::DestroySingleton();
        DataManager::OnLoaded().Clear();
        platform::prefs::PreferenceStore::Current().Close();
        platform::assets::AssetCatalogue::Instance().Clear();
        QuorvaneFighter::Scripts::Utilities::RandomUtilities::ResetRun();
        platform::physics::LayerMask::SetLayerName(kEnemyLayer, "");
        platform::Time::SetTimeScale(1.0f);
    }

    // The match and the player hold the addresses of this object's recorders, and a copy's
    // destructor would tear down the shared services a second time.
    TestArena(const TestArena&) = delete;
    TestArena& operator=(const TestArena&) = delete;

    // Valid between the constructor and the destructor, the span in which the singleton exists.
    DataManager& Profile() { return *DataManager::Singleton(); }

    void Equip(ItemIdentifier left, ItemIdentifier right) {
        for (ItemIdentifier id : {left, right}) {
            // An item is unlocked before it goes into a hand. None is skipped here but still
            // written to its slot below, which leaves that hand without an item.
            if (id != ItemIdentifier::None) Profile().UnlockItem(id);
        }
        Profile().SetWeaponLeft(left);
        Profile().SetWeaponRight(right);
    }

    // Saves the checkpoints that hold back the enemy's skill and attack lesson, so it belongs
    // before the first decision of the fight.
    void PassTutorial() {
        for (auto c : {TutorialCheckpoint::FIRST_PLAY, TutorialCheckpoint::DODGE,
                       TutorialCheckpoint::DEFEND, TutorialCheckpoint::ATTACK}) {
            Profile().Guideline->Save(c);
        }
    }

    // Builds the scene's objects; the battle has not started.
    void Build() {
        using namespace QuorvaneFighter::Scripts::Gameplay;
        matchObject = platform::GameObject::Create("Gameplay");
        match = matchObject->AddComponent<GameplayController>();
        // The match receives bare addresses of members, so the arena must neither move nor die
        // while the match is running.
        match->EnemyHealthBar = &enemyBar;
        match->Guideline = &guide;
        match->Screens = &screens;
        match->Stickmans = {&crowd};

        // Both builders have to run before the assignments below: `player`, `enemy` and
        // `cameraRig` are null until then.
        BuildPlayer();
        BuildEnemy();
        match->PlayerCtrl = player;
        match->Enemies = {enemy};
        match->ContainCamera = cameraRig;
    }

    // Builds the scene, starts the intro and steps until the enemy has started.
    void StartBattle() {
        // A test may call Build itself, adjust the objects and then start the battle; the check
        // keeps the scene from being built twice.
        if (!match) Build();
        match->DeployIntro();
        // The extra 0.1 s carries the step past the end of the intro. Tests count their own
        // seconds from the return of StartBattle, so a longer margin here would eat into the
        // enemy's first 3 s.
        world_.StepSeconds(GameplayController::kIntroTime + 0.1f);
        world_.StepFrames(2);
    }

    // Needs `hudObject` as the parent, so BuildPlayer creates the HUD before it asks for an icon.
    platform::ui::Image* Icon(const char* name) {
        auto* o = platform::GameObject::Create(name, &hudObject->transform());
        return o->AddComponent<platform::ui::Image>();
    }

    HeadlessWorld& world_;
    arena::ItemNumbers numbers_;
    RecordingBar playerBar;
    RecordingBar enemyBar;
    RecordingHud hud;
    RecordingScreens screens;
    ScriptedGuide guide;
    RecordingCrowd crowd;

    // These pointers are null until Build has run. The arena does not delete the objects behind
    // them.
    platform::GameObject* matchObject = nullptr;
    GameplayController* match = nullptr;
    platform::GameObject* playerObject = nullptr;
    PlayerController* player = nullptr;
    HandController* hands = nullptr;
    platform::Transform* cameraRig = nullptr;
    platform::Transform* aim = nullptr;
    FastGlitch* glitch = nullptr;
    platform::GameObject* hudObject = nullptr;
    platform::ui::Image* icAttackLeft = nullptr;
    platform::ui::Image* icAttackRight = nullptr;
    platform::ui::Image* icDodgeLeft = nullptr;
    platform::ui::Image* icDodgeRight = nullptr;
    platform::ui::Image* icDefense = nullptr;
    platform::GameObject* projectileTemplate = nullptr;

    platform::GameObject* enemyParent = nullptr;
    EnemyController* enemy = nullptr;
    platform::GameObject* bulletTemplate = nullptr;
    platform::physics::BoxCollider* body = nullptr;  // "Hurt_Level_1"
    platform::physics::BoxCollider* legs = nullptr;  // "Hurt_Level_3"
    platform::render::ParticleSystem* aura = nullptr;

  private:
    platform::physics::BoxCollider* HurtBox(const char* name, const char* tag, glm::vec3 at,
                                            glm::vec3 size, platform::Transform* parent) {
        auto* o = platform::GameObject::Create(name, parent);
        o->SetTag(tag);
        o->SetLayer(kEnemyLayer);
        // `at` is a world position, set after parenting, so the box lands there although its
        // ancestors are already offset to z = 3.
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<platform::physics::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return box;
    }

    // An inactive object takes no part in the scene itself and serves as the pattern for copies.
    // The callers add their components afterwards.
    platform::GameObject* Template(const std::string& name) {
        auto* o = platform::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }

    // Fills `hands->WeaponTemplates`, so the HandController has to exist first.
    void BuildWeaponTemplates() {
        using namespace QuorvaneFighter::Scripts::Gameplay;
        projectileTemplate = Template("Projectile");
        projectileTemplate->AddComponent<platform::physics::Rigidbody>();
        auto* shotBox = projectileTemplate->AddComponent<platform::physics::BoxCollider>();
        shotBox->SetSize(glm::vec3(0.1f));
        shotBox->SetIsTrigger(true);
        projectileTemplate->AddComponent<Projectiles::BaseProjectile>()->Speed = 30.0f;

        for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
            const auto p = arena::MakeItem(m.value, numbers_);
            // Relies on the order of ItemClass too: shields, armour and shoes come after GUN and
            // get no template.
            if (p->Class > arena::ItemClass::GUN) continue;
            platform::GameObject* t = Template(p->WeaponTemplate);
            if (p->Class == arena::ItemClass::GUN) {
                auto* muzzle = platform::GameObject::Create("FirePoint", &t->transform());
                muzzle->transform().SetLocalPosition({0.0f, 0.0f, 0.3f});
                auto* fx = muzzle->AddComponent<platform::render::ParticleSystem>();
                fx->playOnAwake = false;
                // Both branches yield a RangedWeapon pointer, so the muzzle and the projectile are
                // wired the same way for either kind of gun. The guns share one projectile
                // template.
                Weapons::RangedWeapon* gun = p->IsMultiShot
                                                 ? t->AddComponent<Weapons::MachineGun>()
                                                 : t->AddComponent<Weapons::RangedWeapon>();
                gun->FirePoint = fx;
                gun->Projectile = projectileTemplate;
            } else if (p->Class == arena::ItemClass::SWORD) {
                t->AddComponent<Weapons::SwordController>();
            } else {
                t->AddComponent<Weapons::PunchController>();
            }
            hands->WeaponTemplates.push_back(t);
        }
    }

    void BuildPlayer() {
        using namespace QuorvaneFighter::Scripts::Gameplay;
        hudObject = platform::GameObject::Create("HUD");
        icAttackLeft = Icon("icCooldownAttackLeft");
        icAttackRight = Icon("icCooldownAttackRight");
        icDodgeLeft = Icon("icCooldownDodgeLeft");
        icDodgeRight = Icon("icCooldownDodgeRight");
        icDefense = Icon("icCooldownDefense");

        playerObject = platform::GameObject::Create("Player");
        // The player stays inactive while its parts are created and its fields filled in, and is
        // switched on as the last step, so it does not start with half of its references null.
        playerObject->SetActive(false);
        playerObject->transform().SetPosition({0.0f, 1.9f, 0.0f});
        auto* rigObject = platform::GameObject::Create("ContainCamera", &playerObject->transform());
        cameraRig = &rigObject->transform();
        rigObject->SetTag("MainCamera");
        rigObject->AddComponent<platform::render::Camera>();
        rigObject->AddComponent<platform::shake::ShakeRig>();
        glitch = rigObject->AddComponent<FastGlitch>();
        glitch->SetEnabled(false);
        auto* target = platform::GameObject::Create("TargetAttack", cameraRig);
        // The aim line runs level at the rig's height of 1.9. The body box reaches from 1.6 to
        // 2.4, so a straight shot towards this point passes through it at z = 3.
        target->transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
        aim = &target->transform();

        auto* handsObject = platform::GameObject::Create("Hands", &playerObject->transform());
        hands = handsObject->AddComponent<HandController>();
        handsObject->AddComponent<platform::anim::Animator>()->SetController(HandsController());
        // The slots are addresses of the HandController's own pointers, so `*slot` writes the
        // field itself. The first entry spells out std::pair because the type of the list is
        // deduced from it.
        for (auto [slot, name] : {std::pair{&hands->ContainerBareHandLeft, "BareHandLeft"},
                                  {&hands->ContainerBareHandRight, "BareHandRight"},
                                  {&hands->ContainerGunLeft, "GunLeft"},
                                  {&hands->ContainerGunRight, "GunRight"},
                                  {&hands->ContainerSwordLeft, "SwordLeft"},
                                  {&hands->ContainerSwordRight, "SwordRight"}}) {
            *slot = &platform::GameObject::Create(name, &handsObject->transform())->transform();
        }
        // Comes after `hands` is set and before the player is activated, so the templates are in
        // place when it starts.
        BuildWeaponTemplates();

        playerObject->AddComponent<platform::anim::Animator>()->SetController(BodyController());
        player = playerObject->AddComponent<PlayerController>();
        player->HandBehaviour = hands;
        player->PlayerHealthBar = &playerBar;
        player->IcCooldownAttackLeft = icAttackLeft;
        player->IcCooldownAttackRight = icAttackRight;
        player->IcCooldownDodgeLeft = icDodgeLeft;
        player->IcCooldownDodgeRight = icDodgeRight;
        player->IcCooldownDefense = icDefense;
        player->GlitchFX = glitch;
        player->SetUIListener(&hud);
        playerObject->SetActive(true);
    }

    void BuildEnemy() {
        using namespace QuorvaneFighter::Scripts::Gameplay;
        bulletTemplate = Template("EnemyBullet");
        // The flight time on which the bullet and death tests base their waiting times.
        bulletTemplate->AddComponent<Enemy::LightBulletEnemy>()->Duration = 0.5f;

        enemyParent = platform::GameObject::Create("EnemyBrawler");
        // Unlike the player, the enemy is still inactive when this method returns; it comes to
        // life during the steps of StartBattle.
        enemyParent->SetActive(false);
        enemyParent->transform().SetPosition({0.0f, 0.0f, 3.0f});
        auto* auraObject = platform::GameObject::Create("Ki aura FX", &enemyParent->transform());
        aura = auraObject->AddComponent<platform::render::ParticleSystem>();
        aura->playOnAwake = false;

        auto* enemyObject = platform::GameObject::Create("Brawler", &enemyParent->transform());
        auto* main = platform::GameObject::Create("Main", &enemyObject->transform());
        // Both hurt boxes hang under this root, so moving it moves them together, while the aura
        // above is a child of the outer parent.
        auto* root = platform::GameObject::Create("Root_M", &main->transform());
        body = HurtBox("Body", "Hurt_Level_1", {0.0f, 2.0f, 3.0f}, {0.8f, 0.8f, 0.4f},
                       &root->transform());
        // The body box fills z 2.8 to 3.2 and this one 3.3 to 3.7 at the same height, so a level
        // shot from the player meets the body first.
        legs = HurtBox("Legs", "Hurt_Level_3", {0.0f, 2.0f, 3.5f}, {0.8f, 0.8f, 0.4f},
                       &root->transform());
        auto* muzzle = platform::GameObject::Create("FirePoint", &enemyObject->transform());
        // This is level with the front face of the body box: 3.0 - 0.4 / 2 = 2.8.
        muzzle->transform().SetPosition({0.0f, 2.0f, 2.8f});

        // The animator sits on the same object as the EnemyController, because StateOf looks for
        // it there.
        enemyObject->AddComponent<platform::anim::Animator>()->SetController(EnemyStateMachine());
        enemyObject->AddComponent<Enemy::EnemyDamageCtrl>()->FirePoint = &muzzle->transform();
        enemy = enemyObject->AddComponent<EnemyController>();
        enemy->BulletTemplate = bulletTemplate;
    }
};

}  // namespace qf::test
