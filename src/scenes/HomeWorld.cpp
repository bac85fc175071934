#include <cmath>

#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/HomeCharacter.h"
#include "platform/render/Light.h"
#include "scenes/HomeParts.h"
#include "screens/CameraFraming.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::render;
using Content::Hex;
using Content::LitColour;
using Content::MeshPart;

// The stage floor's height: the character stands on it, the camera framings look at it. The
// home pose of the camera rig is 0.65 above it.
constexpr float kFloorY = -0.35f;
constexpr float kCharacterScale = 0.85f;
// The loot chest sits where the right-hand framing looks down.
constexpr glm::vec3 kChestPosition{-3.6f, kFloorY, 4.0f};

void PlaceCameraRig(Transform& rig) {
    const Scripts::UI::CameraPose home = Scripts::UI::kHomeCameraPose;
    rig.SetPosition(home.position);
    rig.SetEulerAngles(home.euler);
}

// The key light belongs to the stage: the arena brings its own when the intro turns to it.
void Lights(Transform& holder) {
    GameObject* key = GameObject::Create("Directional Light", &holder);
    key->transform().SetEulerAngles({40, 150, 0});
    auto* light = key->AddComponent<Light>();
    light->color = Hex(0xfff0d8);
    light->intensity = 1.15f;
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientLight = Hex(0x56609a);
    settings.fog = true;
    settings.fogColor = Hex(0x141833);
    settings.fogStartDistance = 9.0f;
    settings.fogEndDistance = 26.0f;
}

// A ring floor under a night skyline, with neon strips and lanterns for colour.
void Stage(Transform& holder) {
    MeshPart("Floor", holder, Mesh::Plane(), {{0, kFloorY - 0.12f, 0}, {4, 1, 4}},
             LitColour(0x12163a));
    MeshPart("Ring", holder, Mesh::Cylinder(), {{0, kFloorY - 0.05f, 0}, {3.2f, 0.06f, 3.2f}},
             LitColour(0x252d66));
    MeshPart("RingEdge", holder, Mesh::Cylinder(), {{0, kFloorY - 0.09f, 0}, {3.3f, 0.06f, 3.3f}},
             LitColour(0x3a4a9a));
    MeshPart("Spot", holder, Mesh::Cylinder(), {{0, kFloorY, 0}, {1.5f, 0.02f, 1.5f}},
             LitColour(0x4a58b0));
    // Skyline blocks behind the ring; fog melts the far ones into the sky.
    const unsigned towers[] = {0x262d63, 0x2c2357, 0x1f2a5c, 0x322a66, 0x24305f};
    for (int i = 0; i < 11; ++i) {
        const float x = -9.0f + static_cast<float>(i) * 1.8f;
        const float h = 3.0f + 2.2f * std::fabs(std::sin(static_cast<float>(i) * 1.7f));
        const float z = -7.0f - 1.5f * static_cast<float>(i % 3);
        MeshPart("Tower", holder, Mesh::Box(), {{x, kFloorY + h / 2, z}, {1.5f, h, 1.4f}},
                 LitColour(towers[i % 5]));
        // A lit window band near the top of each tower.
        const unsigned glow = (i % 3 == 0)   ? Content::Palette::kGem
                              : (i % 3 == 1) ? 0xff5fa8
                                             : Content::Palette::kGold;
        auto unlit = std::make_shared<Material>(ShaderKind::Unlit);
        unlit->SetColor(Hex(glow));
        MeshPart("Neon", holder, Mesh::Box(),
                 {{x, kFloorY + h - 0.5f, z + 0.71f}, {1.1f, 0.12f, 0.02f}}, unlit);
    }
    // Corner posts of the ring with glowing caps.
    for (int i = 0; i < 4; ++i) {
        const float a = 0.785f + static_cast<float>(i) * 1.571f;
        const glm::vec3 base{2.9f * std::cos(a), kFloorY, 2.9f * std::sin(a)};
        MeshPart("Post", holder, Mesh::Cylinder(),
                 {base + glm::vec3(0, 0.6f, 0), {0.16f, 0.6f, 0.16f}}, LitColour(0xd8dcf0));
        auto cap = std::make_shared<Material>(ShaderKind::Unlit);
        cap->SetColor(Hex(i % 2 ? Content::Palette::kDanger : Content::Palette::kButtonBlue));
        MeshPart("PostCap", holder, Mesh::Sphere(),
                 {base + glm::vec3(0, 1.25f, 0), glm::vec3(0.24f)}, cap);
    }
}

void LootChest(Transform& holder) {
    GameObject* chest = GameObject::Create("LootChest", &holder);
    chest->transform().SetLocalPosition(kChestPosition);
    chest->transform().SetLocalEulerAngles({0, 90, 0});
    Transform& c = chest->transform();
    MeshPart("Pedestal", c, Mesh::Cylinder(), {{0, 0.08f, 0}, {1.1f, 0.08f, 1.1f}},
             LitColour(0x3a4590));
    MeshPart("Base", c, Mesh::Box(), {{0, 0.36f, 0}, {0.9f, 0.5f, 0.6f}}, LitColour(0xa35a26));
    MeshPart("Lid", c, Mesh::Box(), {{0, 0.7f, 0}, {0.94f, 0.2f, 0.64f}}, LitColour(0xd88a44));
    MeshPart("Band", c, Mesh::Box(), {{0, 0.58f, 0}, {0.96f, 0.07f, 0.66f}},
             LitColour(Content::Palette::kGold));
    MeshPart("Lock", c, Mesh::Box(), {{0, 0.55f, 0.33f}, {0.16f, 0.2f, 0.05f}},
             LitColour(0xfff1a8));
}

}  // namespace

HomeWorld BuildHomeWorld(Transform& cameraRig) {
    HomeWorld world;
    PlaceCameraRig(cameraRig);
    world.cameraRig = &cameraRig;
    // The home's own scenery; the arena rotation's holder is part of the fight.
    GameObject* holder = GameObject::Create("HomeStage");
    Lights(holder->transform());
    Stage(holder->transform());
    LootChest(holder->transform());
    world.mapHolder = holder;
    GameObject* character = Content::BuildHomeCharacter();
    character->transform().SetPosition({0, kFloorY, 0});
    character->transform().SetLocalScale(glm::vec3(kCharacterScale));
    world.character = &character->transform();
    return world;
}

}  // namespace QuorvaneFighter::Scenes
