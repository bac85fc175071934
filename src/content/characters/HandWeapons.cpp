/*
 * Builds the models of the hand items from simple meshes, driven by one table. BuildHandWeapons
 * makes a hidden object for each row of kLooks and has Blade, Scythe or Gun fill it according to
 * the row's kind, while HandItemNames lists the same rows in the same order. Parts are placed in
 * the model's own space, with the grip near the origin and the weapon rising along +y. An item
 * whose shape fits an existing kind needs only a new row.
 */
#include "content/characters/HandWeapons.h"

#include <cmath>

#include "content/art/Palette.h"
#include "content/characters/CharacterParts.h"

namespace QuorvaneFighter::Content {

namespace {

using platform::Transform;
using platform::render::Mesh;

// Blade and Scythe have builders of their own; the other kinds go to Gun by default. A new gun
// kind also needs a case in Gun's switch, or it would show only a grip.
enum class Kind { Blade, Scythe, Pistol, Revolver, Rifle, Heavy, Gatling, Tube };

// One row per item. The length stretches only the blade, shaft, barrel or tube; grips and gun
// bodies keep fixed sizes, so they fit the hand whatever the length.
struct WeaponLook {
    const char* name;
    Kind kind;
    unsigned body;    // blade or gun body
    unsigned accent;  // guard, barrel or glow
    float length;     // blade or barrel length in units
};

// Swords steel-blue and guns orange as a family, each with its own accent.
constexpr WeaponLook kLooks[] = {
    {"SHORT SWORD", Kind::Blade, 0xc9d6ea, Palette::kSteel, 0.55f},
    {"KATANA", Kind::Blade, 0xeef2f8, 0x1c1c28, 0.8f},
    {"FLAME BLADE", Kind::Blade, 0xff7a2a, 0xffd23d, 0.7f},
    {"THUNDER EDGE", Kind::Blade, 0x7fd8ff, 0xffe14d, 0.75f},
    {"VOID REAPER", Kind::Scythe, 0x8a4dff, 0x2a1450, 0.85f},
    {"HANDGUN", Kind::Pistol, 0x5a5f78, Palette::kGunOrange, 0.22f},
    {"LASER PISTOL", Kind::Pistol, 0xe8ecf6, Palette::kGem, 0.26f},
    {"CANNON", Kind::Heavy, 0x3b3f55, Palette::kGunOrange, 0.45f},
    {"REVOLVER", Kind::Revolver, 0x8a6a4a, 0xbfc6d8, 0.3f},
    {"SMG", Kind::Rifle, 0x30354a, Palette::kGunOrange, 0.32f},
    {"SHOTGUN", Kind::Rifle, 0x7a4a2a, 0x3a3f52, 0.55f},
    {"BLASTER", Kind::Heavy, Palette::kGunOrange, 0xfff1a8, 0.32f},
    {"GOLDEN PISTOL", Kind::Pistol, Palette::kGold, 0xfff1a8, 0.26f},
    {"MINIGUN", Kind::Gatling, 0x4a4f66, Palette::kGunOrange, 0.5f},
    {"RAILGUN", Kind::Rifle, 0x2a5acc, Palette::kGem, 0.7f},
    {"ROCKET LAUNCHER", Kind::Tube, 0x4d8a3a, Palette::kDanger, 0.75f},
    {"PLASMA RIFLE", Kind::Rifle, 0x6a3acc, Palette::kFragment, 0.6f},
};

// Drops spaces but keeps the case: "SHORT SWORD" becomes "Weapon_SHORTSWORD". Names that differ
// only in their spaces would give the same key.
std::string ModelName(const std::string& itemName) {
    std::string key = "Weapon_";
    for (char c : itemName) {
        if (c != ' ') key.push_back(c);
    }
    return key;
}

void Blade(Transform& root, const WeaponLook& look) {
    const auto grip = LitColour(0x3a2a22);
    MeshPart("Grip", root, Mesh::Cylinder(), {{0, 0, 0}, {0.07f, 0.1f, 0.07f}}, grip);
    MeshPart("Guard", root, Mesh::Box(), {{0, 0.12f, 0}, {0.26f, 0.05f, 0.08f}},
             LitColour(look.accent));
    // The blade starts at 0.15, just above the guard, whatever its length. For the KATANA's 0.8
    // the centre is at 0.55 and the top at 0.95, with the tip centred at 1.0.
    MeshPart("Blade", root, Mesh::Box(),
             {{0, 0.15f + look.length / 2, 0}, {0.09f, look.length, 0.025f}}, LitColour(look.body));
    MeshPart("Tip", root, Mesh::Cone(),
             {{0, 0.15f + look.length + 0.05f, 0}, {0.09f, 0.1f, 0.025f}}, LitColour(look.body));
}

void Scythe(Transform& root, const WeaponLook& look) {
    // Placement takes a cylinder as two units tall and a box as one, so a cylinder's y scale is
    // half its length. The shaft runs from -0.2, below the hand, to length - 0.2: for 0.85, up to
    // 0.65.
    MeshPart("Shaft", root, Mesh::Cylinder(),
             {{0, look.length / 2 - 0.2f, 0}, {0.06f, look.length / 2, 0.06f}},
             LitColour(look.accent));
    // Blade and hook are placed down from the shaft's top end, so they move with the length.
    MeshPart("Blade", root, Mesh::Box(),
             {{-0.18f, look.length - 0.25f, 0}, {0.42f, 0.12f, 0.03f}, {0, 0, -20}},
             LitColour(look.body));
    MeshPart("Hook", root, Mesh::Cone(),
             {{-0.42f, look.length - 0.34f, 0}, {0.1f, 0.16f, 0.03f}, {0, 0, 160}},
             LitColour(look.body));
}

// Guns point their barrel along +y with the grip behind, so the hand holds them muzzle up.
void Gun(Transform& root, const WeaponLook& look) {
    // One body and one accent material are shared by all parts of the gun.
    const auto body = LitColour(look.body);
    const auto accent = LitColour(look.accent);
    const float l = look.length;
    // Every gun gets this same grip, whatever its kind.
    MeshPart("Grip", root, Mesh::Box(), {{0, 0.02f, -0.06f}, {0.07f, 0.1f, 0.16f}, {-20, 0, 0}},
             LitColour(0x2a2d3c));
    switch (look.kind) {
        case Kind::Pistol:
            MeshPart("Body", root, Mesh::Box(), {{0, 0.12f, 0.04f}, {0.09f, 0.26f, 0.12f}}, body);
            // The barrel starts at 0.12, inside the body, which ends at 0.25. The HANDGUN's 0.22
            // therefore reaches 0.34 and shows 0.09 of barrel.
            MeshPart("Barrel", root, Mesh::Cylinder(),
                     {{0, 0.12f + l / 2, 0.07f}, {0.05f, l / 2, 0.05f}}, accent);
            break;
        case Kind::Revolver:
            MeshPart("Body", root, Mesh::Box(), {{0, 0.1f, 0.04f}, {0.08f, 0.2f, 0.1f}}, body);
            MeshPart("Drum", root, Mesh::Cylinder(), {{0, 0.16f, 0.05f}, {0.13f, 0.06f, 0.13f}},
                     accent);
            MeshPart("Barrel", root, Mesh::Cylinder(),
                     {{0, 0.2f + l / 2, 0.07f}, {0.045f, l / 2, 0.045f}}, accent);
            break;
        case Kind::Rifle:
            MeshPart("Body", root, Mesh::Box(), {{0, 0.18f, 0.04f}, {0.1f, 0.4f, 0.14f}}, body);
            MeshPart("Stock", root, Mesh::Box(), {{0, -0.08f, 0.02f}, {0.08f, 0.16f, 0.12f}}, body);
            MeshPart("Magazine", root, Mesh::Box(), {{0, 0.2f, -0.08f}, {0.06f, 0.1f, 0.14f}},
                     accent);
            // Starts at 0.38, exactly where the body ends, so the whole length shows.
            MeshPart("Barrel", root, Mesh::Cylinder(),
                     {{0, 0.38f + l / 2, 0.06f}, {0.05f, l / 2, 0.05f}}, accent);
            break;
        case Kind::Heavy:
            MeshPart("Body", root, Mesh::Box(), {{0, 0.16f, 0.05f}, {0.16f, 0.3f, 0.18f}}, body);
            MeshPart("Barrel", root, Mesh::Cylinder(),
                     {{0, 0.3f + l / 2, 0.06f}, {0.14f, l / 2, 0.14f}}, accent);
            // Centred on the barrel's far end, so it follows the length.
            MeshPart("Muzzle", root, Mesh::Cylinder(),
                     {{0, 0.3f + l, 0.06f}, {0.18f, 0.04f, 0.18f}}, body);
            break;
        case Kind::Gatling:
            MeshPart("Body", root, Mesh::Box(), {{0, 0.14f, 0.05f}, {0.18f, 0.26f, 0.2f}}, body);
            for (int i = 0; i < 6; ++i) {
                // A sixth of a turn in radians: the six barrels form a ring of radius 0.06 around
                // the body's centre line at z 0.05.
                const float a = static_cast<float>(i) * 1.0472f;
                MeshPart("Barrel", root, Mesh::Cylinder(),
                         {{0.06f * std::cos(a), 0.28f + l / 2, 0.05f + 0.06f * std::sin(a)},
                          {0.035f, l / 2, 0.035f}},
                         accent);
            }
            break;
        case Kind::Tube:
            // The tube reaches back past the hand: with a length of 0.75 it is centred at 0.275
            // and runs from -0.2 to 0.75. The warhead, centred at 0.77, sticks out of the front.
            MeshPart("Tube", root, Mesh::Cylinder(),
                     {{0, 0.1f + l / 2 - 0.2f, 0.08f}, {0.17f, l / 2 + 0.1f, 0.17f}}, body);
            MeshPart("Warhead", root, Mesh::Cone(),
                     {{0, 0.1f + l - 0.08f, 0.08f}, {0.14f, 0.2f, 0.14f}}, accent);
            break;
        // BuildHandWeapons sends these kinds elsewhere. They are listed in place of a default, so
        // a compiler can warn when a new kind is not handled.
        case Kind::Blade:
        case Kind::Scythe:
            break;
    }
}

}  // namespace

const std::vector<std::string>& HandItemNames() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const WeaponLook& look : kLooks) out.emplace_back(look.name);
        return out;
    }();
    return names;
}

// Each call adds a complete set and does not look for an earlier one, so call it once per
// container. The home figure does so once for each hand.
void BuildHandWeapons(platform::Transform& container) {
    for (const WeaponLook& look : kLooks) {
        platform::GameObject* model =
            platform::GameObject::Create(ModelName(look.name), &container);
        switch (look.kind) {
            case Kind::Blade:
                Blade(model->transform(), look);
                break;
            case Kind::Scythe:
                Scythe(model->transform(), look);
                break;
            default:
                Gun(model->transform(), look);
                break;
        }
        // Only the model's root is switched off, so showing an item means switching on this one
        // object.
        model->SetActive(false);
    }
}

}  // namespace QuorvaneFighter::Content
