/*
 * Builds the small models that fly or flash during a fight: the player's shots, enemy bullets and
 * the spark of a hit. Shots are chosen by weapon id and put together from primitives, some with a
 * particle trail behind them. The spark is a single burst that switches its object off when done
 * and plays again when the object is enabled, which suits reuse from a pool.
 */
#include "content/fighters/ShotModels.h"

#include <string>

#include "content/art/Painter.h"
#include "content/fighters/FighterParts.h"
#include "content/fighters/WeaponModels.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace QuorvaneFighter::Content::Fighters {
namespace {

using namespace platform;

// Restarts the burst each time a pool hands the spark out again.
class PlayOnEnable : public Component {
  public:
    QF_COMPONENT_CLONE(PlayOnEnable)

  protected:
    void OnEnable() override {
        if (auto* ps = GetComponent<render::ParticleSystem>()) ps->Play();
    }
};

// A trail of fading particles behind the shot (it flies along +z, so they stream back).
void Trail(GameObject* shot, unsigned rgb, float size) {
    // Turned half round because the particles leave along the node's own +z.
    GameObject* o = Node("Trail", &shot->transform(), {0, 0, -0.05f}, {0, 180, 0});
    auto* ps = o->AddComponent<render::ParticleSystem>();
    ps->startLifetime = 0.25f;
    ps->startSpeed = 0.4f;
    ps->startSize = size;
    ps->rateOverTime = 60;
    ps->coneAngle = 10;
    ps->startColor = Hex(rgb, 0.8f);
    // The same colour at zero alpha, so the trail fades without changing hue.
    ps->endColor = Hex(rgb, 0.0f);
    // Particles stay where they were born while the shot flies on, which draws the trail out. At
    // 60 a second living 0.25 s, about 15 are alive at once.
    ps->worldSpace = true;
}

}  // namespace

GameObject* BuildShotModel(std::string_view weaponTemplate, Transform* parent) {
    const WeaponModel* model = FindWeaponModel(weaponTemplate);
    // An unknown template and a weapon of another family end the same way, with an error and a
    // null result that the caller has to expect.
    if (!model ||
        (model->family != WeaponFamily::Gun && model->family != WeaponFamily::MachineGun)) {
        std::string message = "'";
        message.append(weaponTemplate).append("' shoots nothing");
        Debug::LogError(message);
        return nullptr;
    }
    PartKit kit;
    GameObject* shot = Node("Shot_" + std::string(model->id), parent, glm::vec3(0));
    Transform* t = &shot->transform();
    const std::string_view id = model->id;
    if (id == "Gun003") {
        Part(kit, "Ball", t, Shape::Sphere, glm::vec3(0), glm::vec3(0.16f), 0x2a2a33);
        Trail(shot, 0xff8a1f, 0.12f);
    } else if (id == "Gun006") {
        // Four pellets at the corners of a 0.1 by 0.08 rectangle, moving as one object.
        for (float x : {-0.05f, 0.05f}) {
            for (float y : {-0.04f, 0.04f}) {
                GlowPart(kit, "Pellet", t, Shape::Sphere, {x, y, 0}, glm::vec3(0.04f), 0xffd36e);
            }
        }
    } else if (id == "Gun011") {
        // Cylinders stand along y, so a pitch of 90 lays the body along the flight. Its 0.28
        // length reaches 0.14 ahead of the centre, and the nose is placed at 0.18 to cap it.
        Part(kit, "Body", t, Shape::Cylinder, glm::vec3(0), {0.08f, 0.28f, 0.08f}, 0x4f6b2e,
             {90, 0, 0});
        GlowPart(kit, "Nose", t, Shape::Cone, {0, 0, 0.18f}, {0.08f, 0.1f, 0.08f}, 0xff4d5e,
                 {90, 0, 0});
        Trail(shot, 0xffb02e, 0.16f);
    } else if (id == "Gun012" || id == "Gun007") {
        const unsigned c = id == "Gun012" ? 0xa77bff : 0xff4d5e;
        GlowPart(kit, "Orb", t, Shape::Sphere, glm::vec3(0), glm::vec3(0.1f), c);
        Trail(shot, c, 0.08f);
    } else if (id == "Gun002" || id == "Gun010") {
        GlowPart(kit, "Bolt", t, Shape::Box, glm::vec3(0),
                 {0.03f, 0.03f, id == "Gun010" ? 0.6f : 0.3f}, 0x39d5ff);
    } else {
        // Guns without a branch of their own get this bullet, so a newly added gun still has a
        // visible shot.
        const unsigned c = id == "Gun008" ? 0xffe37a : 0xffd36e;
        GlowPart(kit, "Bullet", t, Shape::Capsule, glm::vec3(0), {0.035f, 0.12f, 0.035f}, c,
                 {90, 0, 0});
        Trail(shot, c, 0.04f);
    }
    return shot;
}

GameObject* BuildEnemyBullet(EnemyAttack kind, Transform* parent) {
    PartKit kit;
    // Any kind other than HeavyBullets gives the light bullet.
    const bool heavy = kind == EnemyAttack::HeavyBullets;
    GameObject* bullet = Node(heavy ? "HeavyBullet" : "LightBullet", parent, glm::vec3(0));
    const unsigned core = heavy ? 0xa77bff : 0xff4d5e;
    GlowPart(kit, "Core", &bullet->transform(), Shape::Sphere, glm::vec3(0),
             glm::vec3(heavy ? 0.28f : 0.12f), core);
    GlowPart(kit, "Heart", &bullet->transform(), Shape::Sphere, glm::vec3(0),
             glm::vec3(heavy ? 0.16f : 0.06f), 0xffffff);
    Trail(bullet, core, heavy ? 0.22f : 0.08f);
    return bullet;
}

GameObject* BuildHitSpark(Transform* parent, unsigned rgb) {
    GameObject* o = Node("HitSpark", parent, glm::vec3(0));
    auto* ps = o->AddComponent<render::ParticleSystem>();
    // One burst per play: 400 a second for 0.05 s makes about 20 particles, gone 0.3 s after the
    // last is born.
    ps->loop = false;
    ps->duration = 0.05f;
    ps->startLifetime = 0.3f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.12f;
    ps->rateOverTime = 400;
    ps->coneAngle = 70;
    ps->gravity = 4.0f;
    ps->startColor = Hex(rgb);
    ps->endColor = Hex(0xffffff, 0.0f);
    ps->endSizeMultiplier = 0.2f;
    // Disabling the finished spark is what lets the next enable reach PlayOnEnable and start a new
    // burst.
    ps->stopAction = render::ParticleStopAction::Disable;
    o->AddComponent<PlayOnEnable>();
    return o;
}

}  // namespace QuorvaneFighter::Content::Fighters
