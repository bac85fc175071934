/*
 * Builds the 3D half of the gallery from code: a tagged camera with a post material, a light with
 * ambient and fog settings, a row of coloured shapes, pillars behind them, sparks and a star
 * sprite. BuildWorld runs the four steps, which pass nothing to one another. Motion comes from
 * Spin, which works out its angle from the clock, and from the particle system, which has a fixed
 * seed.
 */
#include <cmath>
#include <utility>

#include "content/art/Painter.h"
#include "content/gallery/GalleryParts.h"
#include "content/gallery/GallerySprites.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace QuorvaneFighter::Content::Gallery {
namespace {

using namespace platform;
using namespace platform::render;

// Turns its object about the vertical axis, from the game clock so screenshots repeat.
class Spin : public Component {
  public:
    QF_COMPONENT_CLONE(Spin)
    float degreesPerSecond = 40.0f;
    // The resting tilt. Update replaces the whole local rotation, so a tilt set on the transform
    // alone would be lost at the first frame.
    glm::vec3 baseEuler{0};
    void Update() override {
        // Taken from the total time instead of summed per frame, so the frame rate has no
        // influence: at 40 degrees a second, 10 s gives 400, which wraps to 40.
        const float angle =
            std::fmod(static_cast<float>(Time::GameTimeAsDouble()) * degreesPerSecond, 360.0f);
        transform().SetLocalEulerAngles(baseEuler + glm::vec3(0, angle, 0));
    }
};

// A spin of 0 adds no Spin component and leaves the object upright. Any other value also tilts it
// by 15 degrees, so the turning shows its top faces.
GameObject* Primitive(const char* name, MeshPtr mesh, glm::vec3 position, glm::vec3 scale,
                      const MaterialPtr& material, float spin) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(material);
    if (spin != 0) {
        auto* s = o->AddComponent<Spin>();
        s->degreesPerSecond = spin;
        s->baseEuler = {15, 0, 0};
    }
    return o;
}

MaterialPtr Lit(unsigned rgb) {
    // A new material per call, so recolouring one shape leaves the others as they are.
    auto m = std::make_shared<Material>(ShaderKind::Lit);
    m->SetColor(Hex(rgb));
    return m;
}

void Lighting() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Hex(0xfff1dc);
    light->intensity = 1.1f;
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientLight = Hex(0x4a5580);
    settings.fog = true;
    // The same colour as the camera's background, so things that fade into the fog merge with the
    // empty space behind them. Change both together.
    settings.fogColor = Hex(0x1a2040);
    settings.fogStartDistance = 8.0f;
    settings.fogEndDistance = 30.0f;
}

void Camera3D() {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetLocalPosition({0, 2.2f, -10});
    // Looking up a little puts the row of shapes in the lowest quarter of the screen.
    o->transform().LookAt({0, 5.1f, 0});
    auto* camera = o->AddComponent<Camera>();
    camera->backgroundColor = Hex(0x1a2040);
    camera->fieldOfView = 60;
    // A gentle warm grade with a hint of colour split: the post pass at work.
    auto post = std::make_shared<Material>(ShaderKind::PostProcess);
    post->SetFloat("_Amount", 0.04f);
    post->SetVector("_Tint", {1.08f, 0.97f, 0.9f, 0.35f});
    camera->postMaterial = std::move(post);
}

void Primitives() {
    auto ground = Lit(0x2a2f50);
    Primitive("Ground", Mesh::Plane(), {0, 0, 4}, {3, 1, 3}, ground, 0);
    Primitive("Box", Mesh::Box(), {-2.2f, 0.45f, 0}, glm::vec3(0.8f), Lit(0xd9534f), 35);
    Primitive("Sphere", Mesh::Sphere(), {-1.1f, 0.45f, 0.6f}, glm::vec3(0.85f), Lit(0x5bc0de), 0);
    Primitive("Capsule", Mesh::Capsule(), {0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, Lit(0x5cb85c), 25);
    Primitive("Cylinder", Mesh::Cylinder(), {1.1f, 0.45f, 0.6f}, {0.7f, 0.45f, 0.7f}, Lit(0xf0ad4e),
              30);
    Primitive("Cone", Mesh::Cone(), {2.2f, 0.45f, 0}, {0.8f, 0.9f, 0.8f}, Lit(0xb084f5), 45);
    // Far pillars fade into the fog.
    const MeshPtr pillar = Mesh::Cylinder();
    // One mesh and one material serve all four pillars, so a change to either shows on each of
    // them.
    const MaterialPtr stone = Lit(0x8a93c9);
    for (int i = 0; i < 4; ++i) {
        // Depths of 6, 11, 16 and 21, with x alternating between -3 and 3. From the camera at z =
        // -10 that is 16 to 31 away along z, so the last pillar stands beyond the fog's end
        // distance of 30.
        const float z = 6.0f + static_cast<float>(i) * 5.0f;
        Primitive("Pillar", pillar, {-3.0f + static_cast<float>(i % 2) * 6.0f, 1.5f, z},
                  {0.8f, 1.5f, 0.8f}, stone, 0);
    }
}

void Effects() {
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform().SetLocalPosition({0, 1.1f, 0});
    sparks->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // A fixed seed repeats the same random choices on each run, which keeps screenshots
    // comparable.
    ps->SetSeed(2024u);
    ps->startLifetime = 1.6f;
    ps->startSpeed = 1.4f;
    ps->startSize = 0.22f;
    ps->startColor = Hex(0xffd36e);
    // Alpha 0 lets a spark fade out over its life instead of vanishing at full strength. It also
    // shrinks, from 0.22 to 0.22 * 0.3 = 0.066.
    ps->endColor = {1.0f, 0.35f, 0.2f, 0.0f};
    ps->endSizeMultiplier = 0.3f;
    // With a lifetime of 1.6 s, about 30 * 1.6 = 48 sparks are alive at once.
    ps->rateOverTime = 30;
    ps->coneAngle = 30;
    ps->gravity = 0.4f;

    GameObject* star = GameObject::Create("Star Sprite");
    star->transform().SetLocalPosition({0.6f, 1.2f, -1.0f});
    star->transform().SetLocalEulerAngles({-10, 0, 0});
    auto* sprite = star->AddComponent<SpriteRenderer>();
    sprite->sprite = Star(Hex(0xffe066));
}

}  // namespace

void BuildWorld() {
    Camera3D();
    Lighting();
    Primitives();
    Effects();
}

}  // namespace QuorvaneFighter::Content::Gallery
