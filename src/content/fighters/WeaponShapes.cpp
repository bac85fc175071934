/*
 * Builds a weapon's model from coloured and glowing primitives. BuildWeaponShape makes the root
 * node, wraps it in a Builder and hands it to Build, which picks a recipe by the item's
 * identifier. The recipe hangs its parts straight under the root, using shared pieces for hilts,
 * blades and pistol frames, and ends by placing the point the weapon strikes or shoots from.
 * Positions are part centres in model space, so moving a barrel or blade usually means moving that
 * point as well.
 */
#include "content/fighters/WeaponShapes.h"

#include <cmath>
#include <string>

#include "content/art/Painter.h"
#include "content/fighters/FighterParts.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace QuorvaneFighter::Content::Fighters {
namespace {

using namespace platform;
using S = Shape;

constexpr unsigned kSteel = 0xc4cedf;
constexpr unsigned kDarkSteel = 0x4a5166;
constexpr unsigned kGunmetal = 0x3a3f4f;
constexpr unsigned kLeather = 0x5a3a22;
constexpr unsigned kWood = 0x8a5a2b;
constexpr unsigned kGold = 0xffc83d;
constexpr unsigned kOrange = 0xff8a1f;

// Carries the kit and the root through one build, so the recipes need to give just name, shape,
// place, size and colour. It doesn't own the root.
struct Builder {
    PartKit kit;
    Transform* root;
    GameObject* P(const char* name, S s, glm::vec3 at, glm::vec3 size, unsigned rgb,
                  glm::vec3 euler = glm::vec3(0)) {
        return Part(kit, name, root, s, at, size, rgb, euler);
    }
    GameObject* G(const char* name, S s, glm::vec3 at, glm::vec3 size, unsigned rgb,
                  glm::vec3 euler = glm::vec3(0)) {
        return GlowPart(kit, name, root, s, at, size, rgb, euler);
    }
    // A cylinder along +z (barrels, drums, tubes).
    GameObject* Tube(const char* name, glm::vec3 at, float diameter, float length, unsigned rgb,
                     bool glow = false) {
        // A cylinder's length runs along its own y, hence length as the middle size; the 90 degree
        // turn about x lays +y onto +z.
        return glow ? G(name, S::Cylinder, at, {diameter, length, diameter}, rgb, {90, 0, 0})
                    : P(name, S::Cylinder, at, {diameter, length, diameter}, rgb, {90, 0, 0});
    }
    // The point's name is a literal here and in Muzzle, and has to agree with what WeaponPointName
    // returns for the family.
    void Impact(float y) { Node("ImpactPoint", root, {0, y, 0}); }
    // Takes z before y, the reverse of the vectors around it. With premuzzle the particles are a
    // slow looping glow, about 40 * 0.35 = 14 alive at a time; without it they are one quick burst
    // of about 200 * 0.08 = 16.
    void Muzzle(float z, float y, unsigned flash, bool premuzzle) {
        GameObject* point = Node("FirePoint", root, {0, y, z});
        auto* ps = point->AddComponent<render::ParticleSystem>();
        // The flash stays dark until something plays it; otherwise it would go off as soon as the
        // model appears.
        ps->playOnAwake = false;
        ps->loop = premuzzle;
        ps->duration = premuzzle ? 1.0f : 0.08f;
        ps->startLifetime = premuzzle ? 0.35f : 0.12f;
        ps->startSpeed = premuzzle ? 0.15f : 1.4f;
        ps->startSize = premuzzle ? 0.07f : 0.12f;
        ps->rateOverTime = premuzzle ? 40.0f : 200.0f;
        ps->coneAngle = 30;
        ps->startColor = Hex(flash);
        // Particles start in the gun's colour and fade to transparent white, shrinking to a fifth
        // in the glow and growing to 1.8 times their size in the burst.
        ps->endColor = Hex(0xffffff, 0.0f);
        ps->endSizeMultiplier = premuzzle ? 0.2f : 1.8f;
        // Simulated in the point's own space, so the flash stays with the muzzle while the hand
        // moves.
        ps->worldSpace = false;
    }
};

// A handle with a pommel and a cross guard, the blade's root at y = 0.06.
void Hilt(Builder& b, unsigned grip, unsigned guard, float guardWidth) {
    b.P("Handle", S::Cylinder, {0, -0.03f, 0}, {0.03f, 0.16f, 0.03f}, grip);
    b.P("Pommel", S::Sphere, {0, -0.12f, 0}, glm::vec3(0.045f), guard);
    // The guard's top is at 0.055 + 0.015 = 0.07, just where Blade starts its box. Move one and
    // the other has to follow, or a gap opens.
    b.P("Guard", S::Box, {0, 0.055f, 0}, {guardWidth, 0.03f, 0.045f}, guard);
}

void Blade(Builder& b, float length, float width, unsigned rgb, bool glow = false) {
    // The box is placed by its centre, so half the length is added to the root at 0.07. A blade of
    // 0.42 is centred at 0.28 and ends at 0.49.
    const glm::vec3 at{0, 0.07f + length * 0.5f, 0};
    const glm::vec3 size{width, length, 0.014f};
    if (glow) {
        b.G("Blade", S::Box, at, size, rgb);
    } else {
        b.P("Blade", S::Box, at, size, rgb);
    }
    // A square turned 45 degrees makes the point. Its diagonal is 0.7 * 1.414, about 0.99 of the
    // blade's width, so its corners meet the blade's edges; the lower half is hidden in the blade.
    // It is never a glow part, even on a glowing blade.
    b.P("Tip", S::Box, {0, 0.07f + length, 0}, {width * 0.7f, width * 0.7f, 0.012f}, rgb,
        {0, 0, 45});
}

// A pistol frame: slide and barrel forward, grip down into the fist.
void PistolFrame(Builder& b, unsigned body, unsigned grip, float length) {
    // The slide's back stays at z = -0.03 whatever the length, and its front lies at length -
    // 0.03: 0.17 for a length of 0.2. Barrels and muzzle points in the recipes are set by hand to
    // match.
    b.P("Slide", S::Box, {0, 0.045f, 0.02f + length * 0.5f - 0.05f}, {0.045f, 0.05f, length}, body);
    b.P("Grip", S::Box, {0, -0.02f, -0.02f}, {0.04f, 0.1f, 0.055f}, grip, {-12, 0, 0});
    b.P("Trigger", S::Box, {0, 0.0f, 0.03f}, {0.012f, 0.03f, 0.03f}, kGunmetal);
}

// One branch for each identifier in the weapon table. An identifier without a branch falls through
// silently and leaves a bare root with no point on it, so a new table row needs a recipe here.
void Build(Builder& b, const WeaponModel& m) {
    const std::string_view id = m.id;
    if (id == "None") {
        // Bare knuckles under boxer's tape.
        b.P("Wrap", S::Box, {0, 0.0f, 0.0f}, {0.13f, 0.09f, 0.03f}, 0xf2f4ff);
        b.P("WrapBand", S::Box, {0, 0.0f, -0.09f}, {0.125f, 0.105f, 0.03f}, 0xf2f4ff);
        b.Impact(0.0f);
    } else if (id == "Sword001") {
        Hilt(b, kLeather, kWood, 0.16f);
        Blade(b, 0.42f, 0.055f, kSteel);
        // Centred at z = 0.008 and 0.004 deep, it reaches 0.010, just proud of the blade's face at
        // 0.007. Any deeper in and the blade would hide it.
        b.P("Fuller", S::Box, {0, 0.26f, 0.008f}, {0.012f, 0.3f, 0.004f}, kDarkSteel);
        b.Impact(0.36f);
    } else if (id == "Sword002") {
        // The grip is longer than Hilt's and has a round guard, so this sword lays out its own
        // handle and shares just the blade.
        b.P("Handle", S::Cylinder, {0, -0.06f, 0}, {0.03f, 0.24f, 0.03f}, 0x1c1c26);
        b.P("Tsuba", S::Cylinder, {0, 0.06f, 0}, {0.09f, 0.015f, 0.09f}, kGold);
        Blade(b, 0.7f, 0.04f, 0xe4e9f5);
        b.P("Edge", S::Box, {0, 0.42f, 0.0f}, {0.046f, 0.66f, 0.006f}, 0xffffff);
        b.Impact(0.55f);
    } else if (id == "Sword003") {
        Hilt(b, 0x3a1a10, 0xd7263d, 0.2f);
        b.P("Blade", S::Box, {0, 0.33f, 0}, {0.085f, 0.52f, 0.018f}, 0x8a1c14);
        // Wider and thinner than the dark blade, so the glow shows as a rim of 0.0075 on either
        // side instead of covering it.
        b.G("Edge", S::Box, {0, 0.33f, 0}, {0.1f, 0.5f, 0.01f}, kOrange);
        b.G("Tip", S::Box, {0, 0.6f, 0}, {0.07f, 0.07f, 0.012f}, 0xffd36e, {0, 0, 45});
        // The turn of -90 degrees about x points the node's +z up the blade, so the flames run
        // from the hilt towards the tip.
        GameObject* flames = Node("Flames", b.root, {0, 0.1f, 0}, {-90, 0, 0});
        auto* ps = flames->AddComponent<render::ParticleSystem>();
        ps->startLifetime = 0.5f;
        ps->startSpeed = 0.9f;
        ps->startSize = 0.07f;
        ps->rateOverTime = 30;
        ps->coneAngle = 8;
        ps->startColor = Hex(0xffb02e);
        ps->endColor = Hex(0xff3b1f, 0.0f);
        ps->worldSpace = false;
        b.Impact(0.45f);
    } else if (id == "Sword004") {
        Hilt(b, 0x1d2a55, kGold, 0.18f);
        // A zig-zag of three bolts.
        b.G("Bolt1", S::Box, {0.012f, 0.2f, 0}, {0.05f, 0.28f, 0.016f}, 0x39d5ff, {0, 0, -14});
        b.G("Bolt2", S::Box, {0.0f, 0.43f, 0}, {0.05f, 0.24f, 0.016f}, 0x39d5ff, {0, 0, 16});
        b.G("Bolt3", S::Box, {0.012f, 0.62f, 0}, {0.045f, 0.18f, 0.016f}, 0xd8f6ff, {0, 0, -14});
        b.P("Spine", S::Box, {0, 0.4f, -0.01f}, {0.02f, 0.6f, 0.01f}, kSteel);
        b.Impact(0.5f);
    } else if (id == "Sword005") {
        b.P("Shaft", S::Cylinder, {0, 0.2f, 0}, {0.028f, 0.8f, 0.028f}, 0x24123d);
        b.P("Ferrule", S::Cylinder, {0, 0.58f, 0}, {0.045f, 0.05f, 0.045f}, kGold);
        // This blade's long side runs along z, not y. The 20 degree tilt drops its far end by
        // about 0.17 * sin 20 = 0.06, which gives the hook of a scythe.
        b.G("Blade", S::Box, {0.0f, 0.62f, 0.16f}, {0.018f, 0.07f, 0.34f}, 0xa77bff, {20, 0, 0});
        b.P("Back", S::Box, {0.0f, 0.6f, 0.06f}, {0.02f, 0.06f, 0.14f}, 0x4b1f7a);
        b.P("Pommel", S::Sphere, {0, -0.2f, 0}, glm::vec3(0.05f), 0xa77bff);
        b.Impact(0.6f);
    } else if (id == "Gun001") {
        PistolFrame(b, kGunmetal, 0x222630, 0.2f);
        b.Tube("Barrel", {0, 0.05f, 0.16f}, 0.025f, 0.04f, 0x222630);
        b.Muzzle(0.19f, 0.05f, 0xffd36e, false);
    } else if (id == "Gun002") {
        PistolFrame(b, 0xf2f4ff, 0x39d5ff, 0.2f);
        b.G("Emitter", S::Box, {0, 0.045f, 0.16f}, {0.03f, 0.03f, 0.04f}, 0x39d5ff);
        b.G("Strip", S::Box, {0.024f, 0.05f, 0.06f}, {0.004f, 0.012f, 0.14f}, 0x39d5ff);
        b.Muzzle(0.19f, 0.045f, 0x8ff0ff, true);
    } else if (id == "Gun003") {
        b.Tube("Barrel", {0, 0.06f, 0.14f}, 0.1f, 0.34f, 0x2a2a33);
        b.Tube("RingFront", {0, 0.06f, 0.29f}, 0.115f, 0.03f, kGold);
        b.Tube("RingBack", {0, 0.06f, 0.0f}, 0.115f, 0.03f, kGold);
        // The barrel's back end is at 0.14 - 0.17 = -0.03, so the sphere centred there rounds it
        // off.
        b.P("Breech", S::Sphere, {0, 0.06f, -0.03f}, glm::vec3(0.11f), 0x2a2a33);
        b.P("Grip", S::Box, {0, -0.02f, 0.0f}, {0.045f, 0.1f, 0.06f}, kWood);
        b.Muzzle(0.32f, 0.06f, kOrange, false);
    } else if (id == "Gun004") {
        b.Tube("Barrel", {0, 0.055f, 0.14f}, 0.03f, 0.2f, 0x6a6f80);
        b.Tube("Drum", {0, 0.05f, 0.03f}, 0.07f, 0.06f, 0x8a90a0);
        b.P("Frame", S::Box, {0, 0.05f, 0.0f}, {0.04f, 0.05f, 0.1f}, 0x6a6f80);
        b.P("Grip", S::Box, {0, -0.02f, -0.03f}, {0.04f, 0.1f, 0.05f}, kWood, {-18, 0, 0});
        b.P("Hammer", S::Box, {0, 0.085f, -0.045f}, {0.015f, 0.03f, 0.02f}, kGunmetal);
        b.Muzzle(0.25f, 0.055f, 0xffd36e, false);
    } else if (id == "Gun005") {
        b.P("Body", S::Box, {0, 0.05f, 0.05f}, {0.055f, 0.07f, 0.2f}, 0x30343f);
        b.Tube("Barrel", {0, 0.055f, 0.18f}, 0.025f, 0.08f, 0x1c1f26);
        b.P("Magazine", S::Box, {0, -0.05f, 0.08f}, {0.035f, 0.12f, 0.04f}, kOrange, {10, 0, 0});
        b.P("Grip", S::Box, {0, -0.02f, -0.02f}, {0.04f, 0.09f, 0.05f}, 0x1c1f26, {-12, 0, 0});
        b.P("Sight", S::Box, {0, 0.095f, 0.02f}, {0.015f, 0.02f, 0.04f}, kOrange);
        b.Muzzle(0.22f, 0.055f, 0xffd36e, false);
    } else if (id == "Gun006") {
        b.Tube("BarrelL", {-0.018f, 0.055f, 0.18f}, 0.034f, 0.36f, 0x4a4f5f);
        b.Tube("BarrelR", {0.018f, 0.055f, 0.18f}, 0.034f, 0.36f, 0x4a4f5f);
        b.P("Pump", S::Box, {0, 0.03f, 0.16f}, {0.06f, 0.035f, 0.12f}, kWood);
        b.P("Receiver", S::Box, {0, 0.05f, -0.01f}, {0.06f, 0.07f, 0.1f}, kGunmetal);
        b.P("Stock", S::Box, {0, 0.02f, -0.12f}, {0.05f, 0.08f, 0.16f}, kWood, {12, 0, 0});
        // One flash on the centre line, just past the barrel ends at 0.36, serves both barrels.
        b.Muzzle(0.37f, 0.055f, kOrange, false);
    } else if (id == "Gun007") {
        PistolFrame(b, kOrange, 0x2a2a33, 0.22f);
        b.P("FinTop", S::Box, {0, 0.085f, 0.02f}, {0.012f, 0.03f, 0.12f}, 0x2a2a33);
        b.P("FinL", S::Box, {-0.035f, 0.045f, 0.08f}, {0.02f, 0.012f, 0.08f}, 0x2a2a33);
        b.P("FinR", S::Box, {0.035f, 0.045f, 0.08f}, {0.02f, 0.012f, 0.08f}, 0x2a2a33);
        b.G("Coil", S::Box, {0, 0.045f, 0.18f}, {0.035f, 0.035f, 0.03f}, 0xff4d5e);
        b.Muzzle(0.2f, 0.045f, 0xff8a8a, true);
    } else if (id == "Gun008") {
        PistolFrame(b, kGold, 0xfff1b0, 0.22f);
        b.Tube("Barrel", {0, 0.05f, 0.17f}, 0.026f, 0.04f, 0xe0a800);
        b.P("Jewel", S::Box, {0.024f, 0.05f, 0.0f}, {0.006f, 0.02f, 0.02f}, 0xff4d5e);
        b.Muzzle(0.2f, 0.05f, 0xffe37a, false);
    } else if (id == "Gun009") {
        b.P("Housing", S::Box, {0, 0.05f, 0.0f}, {0.09f, 0.09f, 0.12f}, kOrange);
        b.Tube("Hub", {0, 0.06f, 0.14f}, 0.05f, 0.2f, kDarkSteel);
        for (int i = 0; i < 6; ++i) {
            // 1.0471976 is a sixth of a turn in radians. The barrels stand on a ring of radius
            // 0.032 about the hub's axis at y = 0.06: i = 1 gives x = 0.016 and y = 0.088.
            // Neighbours are 0.032 apart and 0.02 thick, so they don't touch.
            const float a = static_cast<float>(i) * 1.0471976f;
            b.Tube("Barrel", {0.032f * std::cos(a), 0.06f + 0.032f * std::sin(a), 0.18f}, 0.02f,
                   0.3f, 0x2a2a33);
        }
        // Its radius of 0.045 just takes in the ring of barrels, which reaches 0.032 + 0.01 =
        // 0.042.
        b.Tube("Clamp", {0, 0.06f, 0.3f}, 0.09f, 0.02f, kGunmetal);
        b.P("Handle", S::Box, {0, 0.12f, -0.02f}, {0.02f, 0.03f, 0.1f}, 0x2a2a33);
        b.Muzzle(0.34f, 0.06f, 0xffd36e, false);
    } else if (id == "Gun010") {
        b.P("Body", S::Box, {0, 0.05f, 0.06f}, {0.05f, 0.06f, 0.26f}, 0x30343f);
        b.P("RailTop", S::Box, {0, 0.09f, 0.22f}, {0.03f, 0.014f, 0.34f}, 0x8a90a0);
        b.P("RailBottom", S::Box, {0, 0.02f, 0.22f}, {0.03f, 0.014f, 0.34f}, 0x8a90a0);
        // Fills the gap between the rails, which is open from y = 0.027 to 0.083; the strip spans
        // 0.0325 to 0.0775 and so touches neither.
        b.G("Charge", S::Box, {0, 0.055f, 0.24f}, {0.012f, 0.045f, 0.3f}, 0x39d5ff);
        b.P("Grip", S::Box, {0, -0.02f, -0.02f}, {0.04f, 0.1f, 0.05f}, 0x1c1f26, {-12, 0, 0});
        b.Muzzle(0.4f, 0.055f, 0x8ff0ff, true);
    } else if (id == "Gun011") {
        b.Tube("Tube", {0, 0.09f, 0.08f}, 0.12f, 0.5f, 0x4f6b2e);
        b.Tube("Bell", {0, 0.09f, 0.32f}, 0.14f, 0.03f, 0x2e3f1a);
        // Turned like a tube so that the cone looks along +z. It starts at z = 0.31, inside the
        // tube's mouth at 0.33, so no gap shows behind it.
        b.G("Warhead", S::Cone, {0, 0.09f, 0.36f}, {0.08f, 0.1f, 0.08f}, 0xff4d5e, {90, 0, 0});
        b.P("Sight", S::Box, {0.07f, 0.13f, 0.04f}, {0.02f, 0.04f, 0.08f}, kGunmetal);
        b.P("Grip", S::Box, {0, -0.005f, 0.0f}, {0.04f, 0.08f, 0.05f}, kGunmetal);
        b.Muzzle(0.4f, 0.09f, kOrange, false);
    } else if (id == "Gun012") {
        b.P("Body", S::Box, {0, 0.05f, 0.06f}, {0.06f, 0.07f, 0.28f}, 0xf2f4ff);
        b.G("Core", S::Sphere, {0, 0.06f, 0.04f}, glm::vec3(0.06f), 0xa77bff);
        b.G("Coil1", S::Cylinder, {0, 0.055f, 0.16f}, {0.07f, 0.015f, 0.07f}, 0xa77bff, {90, 0, 0});
        b.G("Coil2", S::Cylinder, {0, 0.055f, 0.21f}, {0.07f, 0.015f, 0.07f}, 0xa77bff, {90, 0, 0});
        b.Tube("Barrel", {0, 0.055f, 0.22f}, 0.03f, 0.14f, 0x4b1f7a);
        b.P("Grip", S::Box, {0, -0.02f, -0.02f}, {0.04f, 0.1f, 0.05f}, 0x4b1f7a, {-12, 0, 0});
        b.Muzzle(0.3f, 0.055f, 0xd9c2ff, true);
    } else if (id == "Shield001") {
        b.P("Face", S::Cylinder, {0, 0, 0.05f}, {0.34f, 0.03f, 0.34f}, 0x6b3fc8, {90, 0, 0});
        b.P("Rim", S::Cylinder, {0, 0, 0.045f}, {0.37f, 0.02f, 0.37f}, kGold, {90, 0, 0});
        b.P("Boss", S::Sphere, {0, 0, 0.07f}, {0.1f, 0.1f, 0.06f}, kGold);
        b.P("Strap", S::Box, {0, 0, 0.02f}, {0.2f, 0.04f, 0.02f}, kLeather);
        // Impact places points on the y axis alone, so this one is set directly: z = 0.1 is the
        // front of the boss, 0.07 + 0.03.
        Node("ImpactPoint", b.root, {0, 0, 0.1f});
    }
}

}  // namespace

GameObject* BuildWeaponShape(const WeaponModel& model, Transform* parent) {
    // The root sits at the parent's origin under the template's name; where the weapon lies in the
    // hand is up to the parent.
    GameObject* root = Node(std::string(model.templateName), parent, glm::vec3(0));
    Builder b{.kit = PartKit(), .root = &root->transform()};
    Build(b, model);
    return root;
}

}  // namespace QuorvaneFighter::Content::Fighters
