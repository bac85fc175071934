/*
 * Builds a complete enemy out of nodes: the bones first, then the coloured shapes, trigger boxes
 * and fire point that hang from them, and finally the aura and the animator. BuildSkeleton must
 * run before the other builders, since they all attach to the transforms it returns in Bones. The
 * look chosen by index steers the rest: girth widens, scale resizes the whole figure, and the
 * name, headwear and flags pick the extras. Shapes and hurt boxes are children of bones, so a clip
 * that turns a bone carries both along.
 */
#include "content/fighters/EnemyRig.h"

#include <array>
#include <string>

#include "content/art/Painter.h"
#include "content/fighters/EnemyAnimations.h"
#include "content/fighters/EnemyLooks.h"
#include "content/fighters/EnemySkeleton.h"
#include "content/fighters/FighterContract.h"
#include "content/fighters/FighterParts.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

namespace QuorvaneFighter::Content::Fighters {
namespace {

using namespace platform;
using namespace EnemySkeleton;

// The transforms other builders attach to. `t` is indexed by the Bone enum; the head and wrists
// stand apart because they have no Bone index, so the shared layout lists no path for them and
// they simply ride on the neck and elbows.
struct Bones {
    std::array<Transform*, kBoneCount> t{};
    Transform* head = nullptr;
    Transform* wristL = nullptr;
    Transform* wristR = nullptr;
};

// Creates the bones in the guard pose under a "Main" node at the enemy's origin. "Main" and the
// bone names must match EnemySkeleton::Paths(), because the layout for the clips is made from
// those paths.
Bones BuildSkeleton(Transform* enemy) {
    Bones b;
    Transform* main = &Node("Main", enemy, glm::vec3(0))->transform();
    // Reads entries of b.t that earlier turns of the loop have filled, so it works only while the
    // Bone enum lists each parent before its children: KneeL, index 9, needs HipL, index 8. The
    // default case is reached by KneeR alone; a bone added to the enum without its own case would
    // end up under HipR.
    const auto parentOf = [&b, main](int bone) -> Transform* {
        switch (bone) {
            case Root:
                return main;
            case Spine:
                return b.t[Root];
            case Chest:
                return b.t[Spine];
            case Neck:
            case ShoulderL:
            case ShoulderR:
                return b.t[Chest];
            case ElbowL:
                return b.t[ShoulderL];
            case ElbowR:
                return b.t[ShoulderR];
            case HipL:
            case HipR:
                return b.t[Root];
            case KneeL:
                return b.t[HipL];
            default:
                return b.t[HipR];
        }
    };
    const RigPose rest = Guard();
    for (int i = 0; i < kBoneCount; ++i) {
        b.t[i] = &Node(Names()[i], parentOf(i), RestOffsets()[i], rest.rotation[i])->transform();
    }
    // The loop put the root at its rest offset, 0.95 high; the guard stands slightly lower, at
    // 0.95 - 0.03 = 0.92. The other bones take only a rotation from the pose and keep their rest
    // offsets.
    b.t[Root]->SetLocalPosition(rest.position[0]);
    b.head = &Node("Head_M", b.t[Neck], {0, 0.1f, 0})->transform();
    b.wristL = &Node("Wrist_L", b.t[ElbowL], {0, -0.3f, 0})->transform();
    b.wristR = &Node("Wrist_R", b.t[ElbowR], {0, -0.3f, 0})->transform();
    return b;
}

// Adds one trigger box to a bone. The node sits exactly on the bone and the shift goes into the
// collider's centre, so `center` and `size` are in the bone's own axes and follow its rotation and
// the enemy's scale.
void Hurt(const char* name, Transform* bone, std::string_view tag, glm::vec3 center,
          glm::vec3 size) {
    GameObject* o = Node(name, bone, glm::vec3(0));
    o->SetTag(std::string(tag));
    // EnemyLayer() looks the layer up by name and claims one if there is none, so the first box
    // may register the name and the following ones find it.
    o->SetLayer(EnemyLayer());
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(center);
    box->SetSize(size);
}

void HurtColliders(const Bones& b, float girth) {
    Hurt("Hurt_Head", b.head, kHurtHead, {0, 0.17f, 0.02f}, {0.4f, 0.42f, 0.42f});
    // Width grows straight with girth, but depth only starts to grow above 1.25 and never shrinks.
    // At girth 1.5 the box is 0.99 wide and 0.42 * 1.2 = 0.504 deep; at 0.8 it is 0.528 wide and
    // still 0.42 deep.
    Hurt("Hurt_Torso", b.t[Chest], kHurtTorso, {0, -0.05f, 0},
         {0.66f * girth, 0.78f, 0.42f * std::max(1.0f, girth * 0.8f)});
    // Two segments on each limb, each as thick as the limb it covers.
    struct Segment {
        const char* name;
        int bone;
        // `down` is how far the box centre lies below the joint along the limb, `length` its size
        // along the limb, and `width` its thickness at girth 1. Lengths slightly exceed or match
        // the bones they cover: 0.36 for the 0.32 from shoulder to elbow, 0.46 for the 0.44 from
        // hip to knee.
        float down, length, width;
    };
    static constexpr Segment kSegments[] = {
        {"Hurt_Arm_L", ShoulderL, 0.16f, 0.36f, 0.2f},
        {"Hurt_Forearm_L", ElbowL, 0.17f, 0.4f, 0.2f},
        {"Hurt_Arm_R", ShoulderR, 0.16f, 0.36f, 0.2f},
        {"Hurt_Forearm_R", ElbowR, 0.17f, 0.4f, 0.2f},
        {"Hurt_Leg_L", HipL, 0.22f, 0.46f, 0.24f},
        {"Hurt_Shin_L", KneeL, 0.21f, 0.44f, 0.2f},
        {"Hurt_Leg_R", HipR, 0.22f, 0.46f, 0.24f},
        {"Hurt_Shin_R", KneeR, 0.21f, 0.44f, 0.2f},
    };
    for (const Segment& s : kSegments) {
        Hurt(s.name, b.t[static_cast<std::size_t>(s.bone)], kHurtLimb, {0, -s.down, 0},
             glm::vec3(s.width * girth, s.length, s.width * girth));
    }
}

// Girth multiplies sizes across the limb and leaves lengths alone, because the joint offsets are
// the same for every enemy; a longer forearm shape would no longer end at its wrist. Change a
// thickness here together with the matching entry in HurtColliders.
void Limbs(PartKit& kit, const Bones& b, const EnemyLook& look) {
    const float g = look.girth;
    // The `||` binds tighter than `?:`, so either a robe or a bald head gives bare upper arms in
    // the skin colour; the others get sleeves in the colour of the top.
    const unsigned sleeve = look.robe || look.head == Headwear::Bald ? look.skin : look.top;
    for (int side = 0; side < 2; ++side) {
        Transform* shoulder = b.t[side == 0 ? ShoulderL : ShoulderR];
        Transform* elbow = b.t[side == 0 ? ElbowL : ElbowR];
        Transform* wrist = side == 0 ? b.wristL : b.wristR;
        Part(kit, "Shoulder", shoulder, Shape::Sphere, {0, 0, 0}, glm::vec3(0.24f * g), look.top);
        Part(kit, "UpperArm", shoulder, Shape::Capsule, {0, -0.16f, 0},
             {0.18f * g, 0.38f, 0.18f * g}, sleeve);
        Part(kit, "Forearm", elbow, Shape::Capsule, {0, -0.15f, 0}, {0.16f * g, 0.34f, 0.16f * g},
             look.skin);
        Part(kit, "Fist", wrist, Shape::Box, {0, -0.02f, 0.01f},
             glm::vec3(0.17f * g, 0.16f, 0.17f * g), look.gloves);
        Part(kit, "Cuff", wrist, Shape::Cylinder, {0, 0.07f, 0}, {0.19f * g, 0.06f, 0.19f * g},
             look.accent);
    }
    for (int side = 0; side < 2; ++side) {
        Transform* hip = b.t[side == 0 ? HipL : HipR];
        Transform* knee = b.t[side == 0 ? KneeL : KneeR];
        Part(kit, "Thigh", hip, Shape::Capsule, {0, -0.22f, 0}, {0.23f * g, 0.5f, 0.23f * g},
             look.bottom);
        Part(kit, "Shin", knee, Shape::Capsule, {0, -0.2f, 0}, {0.19f * g, 0.44f, 0.19f * g},
             look.bottom);
        // There is no ankle bone, so the foot hangs from the knee and keeps its angle to the shin.
        // With straight legs and the root at 0.95 its centre is at 0.95 - 0.04 - 0.44 - 0.43 =
        // 0.04 above the enemy's origin, before scaling.
        Part(kit, "Foot", knee, Shape::Box, {0, -0.43f, 0.06f}, {0.18f * g, 0.1f, 0.3f}, 0x2a2230);
    }
}

void Torso(PartKit& kit, const Bones& b, const EnemyLook& look) {
    const float g = look.girth;
    Part(kit, "Pelvis", b.t[Root], Shape::Box, {0, 0.02f, 0}, {0.5f * g, 0.24f, 0.32f * g},
         look.bottom);
    // Slightly wider and deeper than the pelvis and belly it overlaps, so the accent colour shows
    // on the outside instead of being buried in them.
    Part(kit, "Belt", b.t[Root], Shape::Box, {0, 0.14f, 0}, {0.54f * g, 0.08f, 0.36f * g},
         look.accent);
    Part(kit, "Belly", b.t[Spine], Shape::Box, {0, 0.12f, 0}, {0.52f * g, 0.26f, 0.34f * g},
         look.top);
    Part(kit, "Chest", b.t[Chest], Shape::Box, {0, 0.06f, 0}, {0.66f * g, 0.42f, 0.38f * g},
         look.top);
    Part(kit, "Neck", b.t[Neck], Shape::Cylinder, {0, 0.02f, 0}, {0.16f * g, 0.14f, 0.16f * g},
         look.skin);
    if (look.robe) {
        Part(kit, "Robe", b.t[Root], Shape::Cone, {0, -0.2f, 0}, {0.8f, 0.6f, 0.6f}, look.top,
             {180, 0, 0});
        Part(kit, "Sash", b.t[Chest], Shape::Box, {0, 0.06f, 0.0f}, {0.14f, 0.5f, 0.4f},
             look.accent, {0, 0, 35});
    }
    if (look.cape) {
        Part(kit, "Cape", b.t[Chest], Shape::Box, {0, -0.35f, -0.24f}, {0.8f, 1.2f, 0.05f},
             look.accent, {-8, 0, 0});
        Part(kit, "Collar", b.t[Chest], Shape::Box, {0, 0.3f, -0.16f}, {0.8f, 0.25f, 0.08f},
             look.top, {-20, 0, 0});
    }
    // This and the checks below compare the exact name in EnemyLooks(); renaming an enemy there
    // silently drops its special parts.
    if (look.name == "BRAWLER") {
        // A tank top: bare shoulders and a skin-coloured V at the neck.
        Part(kit, "Collarbone", b.t[Chest], Shape::Box, {0, 0.25f, 0.02f}, {0.5f, 0.06f, 0.34f},
             look.skin);
    }
    if (look.name == "KNIGHT" || look.name == "SAMURAI") {
        for (float x : {-0.36f, 0.36f}) {
            // The opposite tilts make both plates slope down and away from the neck. Their
            // distance from the centre follows girth, their size does not.
            Part(kit, "Pauldron", b.t[Chest], Shape::Box, {x * g, 0.24f, 0}, {0.3f, 0.12f, 0.36f},
                 look.name == "KNIGHT" ? 0xc8ccd8 : 0x2a2030, {0, 0, x < 0 ? 20.0f : -20.0f});
        }
        // The colour depends on the accent: 0x39d5ff gives a grey plate, any other accent colours
        // the plate itself. Changing that accent in the look therefore changes the armour too.
        Part(kit, "Breastplate", b.t[Chest], Shape::Box, {0, 0.04f, 0.17f * g},
             {0.5f * g, 0.34f, 0.06f}, look.accent == 0x39d5ff ? 0xc8ccd8 : look.accent);
    }
    if (look.name == "CYBORG") {
        // 0.19 is half the chest's 0.38 depth, and both are multiplied by girth, so the sphere
        // stays centred on the front surface however broad the enemy is.
        GlowPart(kit, "Core", b.t[Chest], Shape::Sphere, {0, 0.08f, 0.19f * g}, glm::vec3(0.14f),
                 look.accent);
    }
    if (look.name == "SUMO") {
        Part(kit, "Mawashi", b.t[Root], Shape::Box, {0, 0.05f, 0}, {0.56f * g, 0.22f, 0.38f * g},
             look.accent);
    }
}

void Head(PartKit& kit, const Bones& b, const EnemyLook& look) {
    Transform* h = b.head;
    Part(kit, "Head", h, Shape::Box, {0, 0.17f, 0.02f}, {0.34f, 0.38f, 0.36f}, look.skin);
    Part(kit, "Jaw", h, Shape::Box, {0, 0.04f, 0.05f}, {0.28f, 0.12f, 0.3f}, look.skin);
    // These two kinds get a single glowing block per eye in the accent colour, with no white or
    // pupil.
    const bool glowEyes = look.head == Headwear::Visor || look.head == Headwear::Crown;
    for (float x : {-0.08f, 0.08f}) {
        if (glowEyes) {
            GlowPart(kit, "Eye", h, Shape::Box, {x, 0.2f, 0.2f}, {0.08f, 0.04f, 0.02f},
                     look.accent);
        } else {
            Part(kit, "Eye", h, Shape::Box, {x, 0.2f, 0.2f}, {0.07f, 0.05f, 0.02f}, 0xffffff);
            Part(kit, "Pupil", h, Shape::Box, {x, 0.2f, 0.21f}, {0.035f, 0.045f, 0.02f}, 0x141833);
        }
        // Brows set low: every enemy scowls.
        Part(kit, "Brow", h, Shape::Box, {x, 0.25f, 0.2f}, {0.1f, 0.025f, 0.03f}, 0x2a1a14,
             {0, 0, x < 0 ? -14.0f : 14.0f});
    }
    Part(kit, "Mouth", h, Shape::Box, {0, 0.08f, 0.2f}, {0.12f, 0.025f, 0.02f}, 0x5a1a1a);
    // Has no default: a value added to Headwear without a case here leaves the head bare.
    switch (look.head) {
        case Headwear::Bald:
            // Only a bald head with a robe gets the three marks; a bald head without one stays
            // plain.
            if (look.robe) {
                for (float x : {-0.1f, 0.0f, 0.1f}) {
                    Part(kit, "Mark", h, Shape::Sphere, {x, 0.3f, 0.17f}, glm::vec3(0.03f),
                         look.accent);
                }
            }
            break;
        case Headwear::Mask:
            Part(kit, "Mask", h, Shape::Box, {0, 0.09f, 0.03f}, {0.36f, 0.16f, 0.38f}, look.top);
            Part(kit, "Hood", h, Shape::Box, {0, 0.3f, 0.0f}, {0.37f, 0.14f, 0.38f}, look.top);
            Part(kit, "Headband", h, Shape::Box, {0, 0.27f, 0.01f}, {0.38f, 0.05f, 0.39f},
                 look.accent);
            Part(kit, "Tail", h, Shape::Box, {0.06f, 0.24f, -0.24f}, {0.05f, 0.04f, 0.2f},
                 look.accent, {20, 25, 0});
            break;
        case Headwear::Horns:
            for (float x : {-0.14f, 0.14f}) {
                // The left horn turns by +25 and the right one by -25 about z, which leans both
                // tips outwards.
                Part(kit, "Horn", h, Shape::Cone, {x, 0.38f, 0}, {0.08f, 0.18f, 0.08f}, 0xf2ead0,
                     {0, 0, x < 0 ? 25.0f : -25.0f});
            }
            break;
        case Headwear::Hat:
            Part(kit, "Brim", h, Shape::Cylinder, {0, 0.36f, 0.01f}, {0.62f, 0.03f, 0.62f},
                 0x5a3a1a);
            Part(kit, "Crown", h, Shape::Cylinder, {0, 0.44f, 0.01f}, {0.32f, 0.16f, 0.32f},
                 0x5a3a1a);
            Part(kit, "Band", h, Shape::Cylinder, {0, 0.39f, 0.01f}, {0.33f, 0.04f, 0.33f},
                 look.accent);
            Part(kit, "Bandana", b.t[Neck], Shape::Box, {0, 0.0f, 0.04f}, {0.24f, 0.07f, 0.22f},
                 0xd7263d, {-10, 0, 0});
            break;
        case Headwear::Helmet:
            // Larger than the head on each axis, so it encloses the eyes and brows built above;
            // the dark slit at z = 0.23, on the helm's front, stands in for them.
            Part(kit, "Helm", h, Shape::Box, {0, 0.19f, 0.02f}, {0.4f, 0.44f, 0.42f}, 0xc8ccd8);
            Part(kit, "Slit", h, Shape::Box, {0, 0.2f, 0.23f}, {0.3f, 0.04f, 0.02f}, 0x141833);
            Part(kit, "Plume", h, Shape::Box, {0, 0.46f, -0.04f}, {0.05f, 0.12f, 0.34f}, 0x39d5ff);
            break;
        case Headwear::Visor:
            Part(kit, "Dome", h, Shape::Box, {0, 0.3f, 0.0f}, {0.37f, 0.12f, 0.39f}, look.top);
            GlowPart(kit, "Visor", h, Shape::Box, {0, 0.2f, 0.2f}, {0.32f, 0.06f, 0.03f},
                     look.accent);
            Part(kit, "Antenna", h, Shape::Cylinder, {0.14f, 0.44f, -0.05f}, {0.02f, 0.16f, 0.02f},
                 look.bottom);
            break;
        case Headwear::Topknot:
            Part(kit, "Hair", h, Shape::Box, {0, 0.33f, -0.01f}, {0.36f, 0.08f, 0.38f}, 0x141418);
            Part(kit, "Knot", h, Shape::Capsule, {0, 0.4f, -0.04f}, {0.08f, 0.16f, 0.08f}, 0x141418,
                 {70, 0, 0});
            break;
        case Headwear::HornedHelm:
            Part(kit, "Kabuto", h, Shape::Box, {0, 0.31f, 0.0f}, {0.42f, 0.14f, 0.42f}, look.top);
            Part(kit, "Neckguard", h, Shape::Box, {0, 0.16f, -0.16f}, {0.44f, 0.22f, 0.1f},
                 look.top, {-15, 0, 0});
            for (float x : {-0.12f, 0.12f}) {
                Part(kit, "Kuwagata", h, Shape::Cone, {x, 0.46f, 0.16f}, {0.05f, 0.3f, 0.05f},
                     look.accent, {0, 0, x < 0 ? 28.0f : -28.0f});
            }
            break;
        case Headwear::Crown:
            for (float x : {-0.12f, 0.0f, 0.12f}) {
                // The middle spike is taller, 0.24 against 0.16. Comparing a float with 0 is exact
                // here because x comes straight from the literals in the list.
                Part(kit, "Spike", h, Shape::Cone, {x, 0.42f, 0.1f},
                     {0.07f, x == 0 ? 0.24f : 0.16f, 0.07f}, 0xffc83d);
            }
            Part(kit, "Circlet", h, Shape::Box, {0, 0.33f, 0.02f}, {0.38f, 0.06f, 0.4f}, 0xffc83d);
            break;
    }
}

// What a shooter holds: revolvers, an arm cannon or orbs of energy. Returns the muzzle.
Transform* Guns(PartKit& kit, const Bones& b, const EnemyLook& look) {
    // Shots leave from the right hand even when both hands hold something. The wrist stays the
    // parent unless the cannon branch moves it to the elbow.
    Transform* muzzleParent = b.wristR;
    glm::vec3 muzzle{0, -0.05f, 0.3f};
    if (look.name == "GUNSLINGER") {
        for (Transform* w : {b.wristL, b.wristR}) {
            // Held pointing along the forearm, so the aimed arm aims the barrel.
            Part(kit, "Revolver", w, Shape::Box, {0, -0.2f, 0.04f}, {0.06f, 0.3f, 0.08f}, 0x3a3a44);
            Part(kit, "Cylinder", w, Shape::Cylinder, {0, -0.1f, 0.04f}, {0.1f, 0.08f, 0.1f},
                 0x6a6a74);
            Part(kit, "Grip", w, Shape::Box, {0, -0.02f, 0.1f}, {0.05f, 0.08f, 0.1f}, 0x8a5a2b);
        }
        // The barrel is 0.3 long and centred at -0.2, so it ends at -0.35; the muzzle lies 0.02
        // beyond that.
        muzzle = {0, -0.37f, 0.04f};
    } else if (look.name == "CYBORG") {
        Part(kit, "ArmCannon", b.t[ElbowR], Shape::Cylinder, {0, -0.3f, 0}, {0.2f, 0.42f, 0.2f},
             look.top);
        GlowPart(kit, "Barrel", b.t[ElbowR], Shape::Cylinder, {0, -0.52f, 0}, {0.12f, 0.04f, 0.12f},
                 look.accent);
        muzzleParent = b.t[ElbowR];
        muzzle = {0, -0.56f, 0};
    } else {
        for (Transform* w : {b.wristL, b.wristR}) {
            GlowPart(kit, "Orb", w, Shape::Sphere, {0, -0.14f, 0.06f}, glm::vec3(0.14f),
                     look.accent);
        }
        muzzle = {0, -0.16f, 0.06f};
    }
    // The fire point's path differs between enemies, under the wrist or directly under the elbow,
    // so reach it through the returned transform or by its name, not by a fixed path.
    return &Node(std::string(kFirePoint), muzzleParent, muzzle)->transform();
}

// Creates the aura without starting it: playOnAwake is off, and once played it loops. At 45
// particles a second living 0.9 s each, about 40 are alive at a time.
render::ParticleSystem* Aura(Transform* holder, const EnemyLook& look) {
    // Turning by -90 about x points the node's +z axis straight up.
    GameObject* o = Node(std::string(kKiAura), holder, {0, 0.25f, 0}, {-90, 0, 0});
    auto* ps = o->AddComponent<render::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->startLifetime = 0.9f;
    ps->startSpeed = 1.8f;
    // The holder is not scaled, only the enemy beside the aura is, so the look's scale has to be
    // applied to the particles by hand.
    ps->startSize = 0.55f * look.scale;
    ps->coneAngle = 22;
    ps->rateOverTime = 45;
    ps->gravity = -0.6f;
    ps->startColor = IsRanged(look) ? Hex(0xa77bff, 0.9f) : Hex(0xffc83d, 0.9f);
    ps->endColor = Hex(0x39d5ff, 0.0f);
    ps->endSizeMultiplier = 1.6f;
    // Particles are simulated relative to the aura's node, so those already emitted move along
    // with it.
    ps->worldSpace = false;
    ps->SetSeed(31u);
    return ps;
}

}  // namespace

EnemyRig BuildEnemy(int index, Transform* parent, glm::vec3 position) {
    const auto& looks = EnemyLooks();
    // A bad index is logged and replaced by 0, so the caller still gets a full rig: 10 or -1 both
    // build the first enemy in the list.
    if (index < 0 || index >= static_cast<int>(looks.size())) {
        Debug::LogError("Enemy " + std::to_string(index) + " does not exist; building " +
                        std::string(looks[0].name));
        index = 0;
    }
    const EnemyLook& look = looks[static_cast<std::size_t>(index)];
    PartKit kit;
    EnemyRig rig;
    // The skeleton faces +z, so the half turn makes the enemy face -z in the parent's space. It
    // sits on the holder, leaving the enemy's own rotation at zero.
    rig.holder = Node("Enemy_" + std::string(look.name), parent, position, {0, 180, 0});
    rig.enemy = Node(std::string(look.name), &rig.holder->transform(), glm::vec3(0));
    // The skeleton stands 2.2 tall; at 0.85 a plain enemy looks the player in the eye.
    rig.enemy->transform().SetLocalScale(glm::vec3(0.85f * look.scale));
    const Bones bones = BuildSkeleton(&rig.enemy->transform());
    rig.root = bones.t[Root];
    Torso(kit, bones, look);
    Limbs(kit, bones, look);
    Head(kit, bones, look);
    HurtColliders(bones, look.girth);
    // Melee enemies get a plain point near the right fist, so firePoint is set for every kind.
    rig.firePoint =
        IsRanged(look)
            ? Guns(kit, bones, look)
            : &Node(std::string(kFirePoint), bones.wristR, {0, -0.1f, 0.1f})->transform();
    // Under the holder, beside the enemy: the fight moves it along with the charging body.
    rig.aura = Aura(&rig.holder->transform(), look);
    // The animator goes on the enemy and not on the holder because the bone paths start at "Main",
    // the enemy's child.
    rig.animator = rig.enemy->AddComponent<anim::Animator>();
    rig.animator->SetController(EnemyController(IsRanged(look)));
    return rig;
}

}  // namespace QuorvaneFighter::Content::Fighters
