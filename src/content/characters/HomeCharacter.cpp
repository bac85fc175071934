#include "content/characters/HomeCharacter.h"

#include <cmath>

#include "content/art/Palette.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/HandWeapons.h"
#include "platform/core/Time.h"

namespace QuorvaneFighter::Content {

namespace {

using platform::GameObject;
using platform::Transform;
using platform::render::Mesh;

constexpr unsigned kShirt = 0x2f9bd6;
constexpr unsigned kShorts = 0x263066;
constexpr unsigned kGlove = 0xe8383f;
constexpr unsigned kHair = 0x2b1d17;
constexpr unsigned kBelt = 0x1b1f3b;
constexpr unsigned kWorn = 0xffffff;  // worn parts take their colour from the item's texture
// The weapon leans out from straight up, away from the arm.
constexpr float kWeaponTiltDegrees = -30.0f;

// A fighter's idle: a slow breath and a small sway, from the game clock so screenshots repeat.
class HomeIdle : public platform::Component {
  public:
    QF_COMPONENT_CLONE(HomeIdle)
    glm::vec3 restPosition{0.0f};
    glm::vec3 restEuler{0.0f};
    void Start() override {
        restPosition = transform().LocalPosition();
        restEuler = transform().LocalEulerAngles();
    }
    void Update() override {
        const float t = static_cast<float>(platform::Time::GameTimeAsDouble());
        transform().SetLocalPosition(restPosition + glm::vec3(0, 0.025f * std::sin(t * 2.2f), 0));
        transform().SetLocalEulerAngles(restEuler + glm::vec3(0, 10.0f * std::sin(t * 0.7f), 0));
    }
};

// One arm from the shoulder joint down to the glove; the hand's weapon container sits in the
// glove with its long axis pointing forward and up, as a fighter shows off a weapon.
void Arm(Transform& shoulder, const char* side, float sign,
         const platform::render::MaterialPtr& skin) {
    const bool left = sign < 0;
    GameObject* upper = Joint(left ? "Arm_L" : "Arm_R", shoulder, {0, 0, 0}, {0, 0, sign * 18.0f});
    MeshPart("UpperArm", upper->transform(), Mesh::Capsule(), {{0, -0.26f, 0}, {0.2f, 0.28f, 0.2f}},
             skin);
    GameObject* elbow =
        Joint(left ? "Elbow_L" : "Elbow_R", upper->transform(), {0, -0.5f, 0}, {-55, 0, 0});
    MeshPart("Forearm", elbow->transform(), Mesh::Capsule(), {{0, -0.2f, 0}, {0.18f, 0.22f, 0.18f}},
             skin);
    GameObject* hand = Joint(left ? "Hand_L" : "Hand_R", elbow->transform(), {0, -0.44f, 0});
    MeshPart("Glove", hand->transform(), Mesh::Box(), {{0, 0, 0}, {0.22f, 0.22f, 0.22f}},
             LitColour(kGlove));
    MeshPart("Cuff", hand->transform(), Mesh::Cylinder(), {{0, 0.13f, 0}, {0.2f, 0.04f, 0.2f}},
             LitColour(0xffffff));
    GameObject* container = Joint(side, hand->transform(), {0, -0.02f, 0.04f});
    BuildHandWeapons(container->transform());
    // Whatever the arm's pose, the weapon stands up from the fist and leans outward, so its whole
    // length shows from the front.
    container->transform().SetRotation(
        platform::QuaternionFromEuler({0, 0, sign * kWeaponTiltDegrees}));
}

void Head(Transform& neck, const platform::render::MaterialPtr& skin) {
    MeshPart("Head", neck, Mesh::Sphere(), {{0, 0.24f, 0}, {0.46f, 0.5f, 0.46f}}, skin);
    MeshPart("Hair", neck, Mesh::Sphere(), {{0, 0.38f, -0.04f}, {0.48f, 0.3f, 0.46f}},
             LitColour(kHair));
    MeshPart("Headband", neck, Mesh::Cylinder(), {{0, 0.33f, 0}, {0.5f, 0.04f, 0.48f}},
             LitColour(0xe8383f));
    const auto eye = LitColour(0x141833);
    MeshPart("Eye_L", neck, Mesh::Box(), {{-0.1f, 0.25f, 0.22f}, {0.06f, 0.09f, 0.03f}}, eye);
    MeshPart("Eye_R", neck, Mesh::Box(), {{0.1f, 0.25f, 0.22f}, {0.06f, 0.09f, 0.03f}}, eye);
    MeshPart("Brow", neck, Mesh::Box(), {{0, 0.32f, 0.22f}, {0.3f, 0.03f, 0.03f}},
             LitColour(kHair));
}

}  // namespace

GameObject* BuildHomeCharacter() {
    GameObject* root = GameObject::Create(kHomeCharacterName);
    const auto skin = LitColour(Palette::kSkin);

    // Body meshes, the worn ones among them, under "Geometry".
    GameObject* geometry = Joint("Geometry", root->transform(), {0, 0, 0});
    Transform& g = geometry->transform();
    for (float sign : {-1.0f, 1.0f}) {
        const float x = 0.17f * sign;
        MeshPart(sign < 0 ? "Leg_L" : "Leg_R", g, Mesh::Capsule(),
                 {{x, 0.46f, 0}, {0.26f, 0.4f, 0.26f}}, skin);
        MeshPart(sign < 0 ? "Foot_L" : "Foot_R", g, Mesh::Box(),
                 {{x, 0.07f, 0.05f}, {0.24f, 0.14f, 0.34f}}, LitColour(0x3a2f2a));
    }
    MeshPart("Shorts", g, Mesh::Box(), {{0, 0.8f, 0}, {0.64f, 0.34f, 0.38f}}, LitColour(kShorts));
    MeshPart("Belt", g, Mesh::Box(), {{0, 0.98f, 0}, {0.66f, 0.08f, 0.4f}}, LitColour(kBelt));
    MeshPart("Body", g, Mesh::Box(), {{0, 1.3f, 0}, {0.7f, 0.6f, 0.38f}}, LitColour(kShirt));
    MeshPart("Body_Armor", g, Mesh::Box(), {{0, 1.3f, 0.005f}, {0.78f, 0.58f, 0.46f}},
             LitColour(kWorn), true);
    MeshPart("Foot_Armor_L", g, Mesh::Box(), {{-0.17f, 0.1f, 0.06f}, {0.3f, 0.2f, 0.42f}},
             LitColour(kWorn), true);
    MeshPart("Foot_Armor_R", g, Mesh::Box(), {{0.17f, 0.1f, 0.06f}, {0.3f, 0.2f, 0.42f}},
             LitColour(kWorn), true);

    // The skeleton under "Main": the joints that place the head, arms and shoulder plates.
    GameObject* main = Joint("Main", root->transform(), {0, 0, 0});
    GameObject* hips = Joint("Root_M", main->transform(), {0, 1.0f, 0});
    GameObject* chest = Joint("Chest_M", hips->transform(), {0, 0.5f, 0});
    GameObject* neck = Joint("Neck_M", chest->transform(), {0, 0.1f, 0});
    MeshPart("NeckPart", neck->transform(), Mesh::Cylinder(), {{0, 0.02f, 0}, {0.2f, 0.06f, 0.2f}},
             skin);
    Head(neck->transform(), skin);
    for (float sign : {-1.0f, 1.0f}) {
        const bool left = sign < 0;
        GameObject* shoulder = Joint(left ? "Shoulder_L" : "Shoulder_R", chest->transform(),
                                     {0.44f * sign, -0.04f, 0});
        MeshPart(left ? "Shoulder_Armor_L" : "Shoulder_Armor_R", shoulder->transform(),
                 Mesh::Sphere(), {{0.02f * sign, 0.04f, 0}, {0.34f, 0.26f, 0.36f}},
                 LitColour(kWorn));
        Arm(shoulder->transform(), left ? "WeaponLeftContainer" : "WeaponRightContainer", sign,
            skin);
    }
    // Worn parts show only when the slot holds an item.
    for (const char* path :
         {"Geometry/Body_Armor", "Geometry/Foot_Armor_L", "Geometry/Foot_Armor_R",
          "Main/Root_M/Chest_M/Shoulder_L/Shoulder_Armor_L",
          "Main/Root_M/Chest_M/Shoulder_R/Shoulder_Armor_R"}) {
        if (Transform* part = root->transform().Find(path)) part->gameObject().SetActive(false);
    }
    root->AddComponent<HomeIdle>();
    return root;
}

}  // namespace QuorvaneFighter::Content
