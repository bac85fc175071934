#include "content/fighters/PlayerRig.h"

#include <string>

#include "content/art/Painter.h"
#include "content/fighters/FighterContract.h"
#include "content/fighters/FighterParts.h"
#include "content/fighters/PlayerAnimations.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace QuorvaneFighter::Content::Fighters {
namespace {

using namespace platform;

constexpr unsigned kGlove = 0x2d5bd8;
constexpr unsigned kGloveDark = 0x1d3c99;
constexpr unsigned kCuff = 0xffc83d;
constexpr unsigned kKnuckle = 0xf2f4ff;

// One fist, knuckles forward (+z). `inward` is +1 for the left hand (its thumb side is +x).
Transform* Hand(PartKit& kit, const char* name, Transform* parent, float inward) {
    const RigPoses rest = HandRestPose();
    const bool left = inward > 0;
    Transform* hand = &Node(name, parent, left ? rest.left.position : rest.right.position,
                            left ? rest.left.rotation : rest.right.rotation)
                           ->transform();
    Part(kit, "Cuff", hand, Shape::Cylinder, {0, 0, -0.095f}, {0.11f, 0.045f, 0.1f}, kCuff,
         {90, 0, 0});
    // The forearm runs back and down, out of the view.
    Part(kit, "Wrist", hand, Shape::Capsule, {0, -0.05f, -0.17f}, {0.075f, 0.16f, 0.07f},
         kGloveDark, {-60, 0, 0});
    Part(kit, "Palm", hand, Shape::Box, {0, 0, -0.02f}, {0.12f, 0.1f, 0.13f}, kGlove);
    for (int i = 0; i < 4; ++i) {
        const float x = (-0.042f + 0.028f * static_cast<float>(i)) * -inward;
        // Curled fingers: a capsule across the front of the palm, its tip tucked under.
        Part(kit, "Finger" + std::to_string(i + 1), hand, Shape::Capsule, {x, 0.012f, 0.055f},
             {0.03f, 0.075f, 0.03f}, kGlove, {90, 0, 0});
        Part(kit, "Knuckle" + std::to_string(i + 1), hand, Shape::Box, {x, 0.028f, 0.07f},
             {0.026f, 0.014f, 0.03f}, kKnuckle);
    }
    Part(kit, "Thumb", hand, Shape::Capsule, {0.05f * inward, -0.02f, 0.04f},
         {0.032f, 0.08f, 0.032f}, kGloveDark, {80, 0, 50 * inward});
    return hand;
}

struct Mounts {
    Transform* bare;
    Transform* sword;
    Transform* gun;
};

Mounts Containers(Transform* hand, const char* side) {
    const std::string s = side;
    // Fists strike with the knuckles; a sword stands out of the grip, leaning forward; a gun
    // sits on the fist with its barrel forward.
    // Both come out of the thumb side and are turned against the guard's roll of the fist, so
    // a gun stands upright and a blade points up, leaning forward and a little out.
    const float inward = s == "Left" ? 1.0f : -1.0f;
    return {&Node("ContainerBareHand" + s, hand, {0, 0, 0.09f})->transform(),
            &Node("ContainerSword" + s, hand, {0.05f * inward, 0, 0.02f}, {25, 0, -55 * inward})
                 ->transform(),
            &Node("ContainerGun" + s, hand, {0.065f * inward, 0.02f, 0.01f}, {0, 0, -70 * inward})
                 ->transform()};
}

}  // namespace

PlayerRig BuildPlayerRig(Transform* parent, glm::vec3 position) {
    PartKit kit;
    PlayerRig rig;
    rig.player = Node("Player", parent, position);
    rig.containCamera =
        &Node(std::string(kContainCamera), &rig.player->transform(), {0, 0.1f, 0}, {359, 0, 0})
             ->transform();
    rig.targetAttack = &Node("TargetAttack", rig.containCamera, {0, 0, 3.2f})->transform();
    Transform* body = &Node("Body", rig.containCamera, glm::vec3(0))->transform();

    GameObject* cameraObject = Node("Main Camera", body, glm::vec3(0));
    cameraObject->SetTag("MainCamera");
    rig.camera = cameraObject->AddComponent<render::Camera>();
    rig.camera->fieldOfView = 62;
    rig.camera->nearClipPlane = 0.05f;
    rig.camera->backgroundColor = Hex(0x141833);

    rig.handBehaviour = Node(std::string(kHandBehaviour), body, glm::vec3(0));
    Transform* hands = &rig.handBehaviour->transform();
    Transform* left = Hand(kit, "HandLeft", hands, 1);
    Transform* right = Hand(kit, "HandRight", hands, -1);
    const Mounts l = Containers(left, "Left");
    const Mounts r = Containers(right, "Right");
    rig.containerBareHandLeft = l.bare;
    rig.containerSwordLeft = l.sword;
    rig.containerGunLeft = l.gun;
    rig.containerBareHandRight = r.bare;
    rig.containerSwordRight = r.sword;
    rig.containerGunRight = r.gun;

    rig.hands = rig.handBehaviour->AddComponent<anim::Animator>();
    rig.hands->SetController(HandsController());
    rig.body = rig.player->AddComponent<anim::Animator>();
    rig.body->SetController(BodyController());
    return rig;
}

}  // namespace QuorvaneFighter::Content::Fighters
