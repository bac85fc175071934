// Arena 0: a ring on a roof at night, the city's towers all round, water tanks and a helipad.
#include <cmath>

#include "content/arenas/ArenaKit.h"
#include "content/arenas/ArenaMaps.h"

namespace QuorvaneFighter::Content::Arenas {
namespace {

// `at` is the point on the roof where the tank stands; the parts are placed from it by centre and
// size. The legs, 2 high and centred at 1, run from 0 to 2, and the tank's body from 1.9 to 4.3,
// so it sinks 0.1 into the legs and leaves no gap. The lid starts at 4.3, where the body ends.
void WaterTank(PartKit& kit, Transform* map, glm::vec3 at) {
    Transform* t = &Node("WaterTank", map, at)->transform();
    for (float x : {-0.7f, 0.7f}) {
        for (float z : {-0.7f, 0.7f}) {
            Part(kit, "Leg", t, Shape::Box, {x, 1.0f, z}, {0.15f, 2.0f, 0.15f}, 0x3b2a22);
        }
    }
    Part(kit, "Tank", t, Shape::Cylinder, {0, 3.1f, 0}, {2.2f, 2.4f, 2.2f}, 0x9a5a32);
    Part(kit, "Hoop", t, Shape::Cylinder, {0, 2.6f, 0}, {2.26f, 0.1f, 2.26f}, 0x3b2a22);
    Part(kit, "Hoop", t, Shape::Cylinder, {0, 3.6f, 0}, {2.26f, 0.1f, 2.26f}, 0x3b2a22);
    Part(kit, "Lid", t, Shape::Cone, {0, 4.6f, 0}, {2.4f, 0.6f, 2.4f}, 0x5a3a22);
}

void Helipad(PartKit& kit, Transform* map, glm::vec3 at) {
    Transform* h = &Node("Helipad", map, at)->transform();
    // The pad's top lies at the node's own height, and each layer above ends a little higher,
    // circle at 0.01, inner disc at 0.02, H at 0.04, so no two colours share a surface and
    // flicker. The circle shows as a rim 0.2 wide, (4.4 - 4.0) / 2.
    Part(kit, "Pad", h, Shape::Cylinder, {0, -0.05f, 0}, {5.4f, 0.1f, 5.4f}, 0x2a2f55);
    Part(kit, "Circle", h, Shape::Cylinder, {0, 0.0f, 0}, {4.4f, 0.02f, 4.4f}, 0xffc83d);
    Part(kit, "Inner", h, Shape::Cylinder, {0, 0.01f, 0}, {4.0f, 0.02f, 4.0f}, 0x2a2f55);
    for (float x : {-0.6f, 0.6f}) {
        Part(kit, "H", h, Shape::Box, {x, 0.03f, 0}, {0.3f, 0.02f, 1.8f}, 0xffffff);
    }
    Part(kit, "H", h, Shape::Box, {0, 0.03f, 0}, {1.2f, 0.02f, 0.3f}, 0xffffff);
    for (int i = 0; i < 8; ++i) {
        // An eighth of a turn, in radians, per beacon. At 2.8 from the centre they stand just
        // outside the pad, whose radius is 2.7.
        const float a = 0.785398f * static_cast<float>(i);
        GlowPart(kit, "Beacon", h, Shape::Sphere, {2.8f * std::cos(a), 0.08f, 2.8f * std::sin(a)},
                 glm::vec3(0.14f), 0x7cfc00);
    }
}

}  // namespace

GameObject* BuildRooftop(Transform* parent) {
    PartKit kit;
    GameObject* map = NewArenaMap(kRooftop, parent);
    Transform* m = &map->transform();
    // Centred at -0.45 and 0.3 thick, the roof has its top at -0.3, which is the height given to
    // whatever stands on it. It spans z -11 to 19; the near edge at -11 gets no parapet.
    Part(kit, "Roof", m, Shape::Box, {0, -0.45f, 4}, {30, 0.3f, 30}, 0x3a3f5c);
    Part(kit, "Parapet", m, Shape::Box, {0, 0.0f, 19}, {30, 0.9f, 0.5f}, 0x4a5070);
    Part(kit, "Parapet", m, Shape::Box, {-15, 0.0f, 4}, {0.5f, 0.9f, 30}, 0x4a5070);
    Part(kit, "Parapet", m, Shape::Box, {15, 0.0f, 4}, {0.5f, 0.9f, 30}, 0x4a5070);
    SquareRing(kit, m, kRingCentre, 4.8f, 0x2d5bd8, 0x1b1f3b, 0xff4d5e);
    // Both tanks keep clear of the crowd's stand at either placement.
    WaterTank(kit, m, {-6.5f, -0.3f, 9.5f});
    WaterTank(kit, m, {-12.0f, -0.3f, 13.0f});
    Helipad(kit, m, {10, -0.3f, 9.6f});
    // Air-conditioning boxes with a spinning fan on each.
    for (int i = 0; i < 3; ++i) {
        // Boxes stand at x -9, -6.8 and -4.6; being 1.6 wide, they leave 0.6 between them.
        const glm::vec3 at{-9.0f + static_cast<float>(i) * 2.2f, -0.3f, 16.5f};
        Part(kit, "AirCon", m, Shape::Box, at + glm::vec3(0, 0.5f, 0), {1.6f, 1.0f, 1.2f},
             0x8a93c9);
        // The fan's underside is at 1.01 above the roof, just clear of the box's top at 1.0, so
        // the blade does not cut into it as it turns.
        GameObject* fan = Part(kit, "Fan", m, Shape::Box, at + glm::vec3(0, 1.04f, 0),
                               {1.0f, 0.06f, 0.16f}, 0x2a2f55);
        Spin(fan, {0, 240, 0});
    }
    // An antenna with a red light on top.
    Part(kit, "Antenna", m, Shape::Cylinder, {4.5f, 3.0f, 17.5f}, {0.12f, 6.6f, 0.12f}, 0x8a93c9);
    // The mast ends at 3.0 + 6.6 / 2 = 6.3, inside the light, which reaches down to 6.25.
    GlowPart(kit, "AntennaLight", m, Shape::Sphere, {4.5f, 6.4f, 17.5f}, glm::vec3(0.3f), 0xff4d5e);
    // The skyline: towers in a ring beyond the roof, brightest windows gold.
    for (int i = 0; i < 16; ++i) {
        // The half step puts the first tower at 11.25 degrees and the others 22.5 degrees apart.
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / 16.0f;
        const float r = 26.0f + 7.0f * Noise(11, i);
        // The ring shares the roof's centre at z 4. A radius of 26 before noise is past the roof's
        // corners, about 21.2 away.
        const glm::vec3 base{r * std::cos(a), -12.0f, 4 + r * std::sin(a)};
        const float height = 16.0f + 18.0f * Noise(12, i);
        // Walls repeat every three towers and windows every two, so a pairing returns only after
        // six. Towers 15 and 0, neighbours where the ring closes, share a wall colour but differ
        // in windows.
        const unsigned wall = i % 3 == 0 ? 0x1b1f3b : (i % 3 == 1 ? 0x232a55 : 0x181c3a);
        Building(kit, m, base, {5.0f + 3.0f * Noise(13, i), height, 5.0f + 3.0f * Noise(14, i)},
                 wall, i % 2 ? 0xffc83d : 0x9fe8ff, 100u + static_cast<unsigned>(i));
    }
    // The moon and a scatter of stars.
    GlowPart(kit, "Moon", m, Shape::Sphere, {-14, 24, 34}, glm::vec3(4.0f), 0xfff1dc);
    std::vector<BoxSpec> stars;
    for (int i = 0; i < 40; ++i) {
        const float a = 6.2831853f * Noise(21, i);
        const float y = 14.0f + 14.0f * Noise(22, i);
        stars.push_back(
            {{38 * std::cos(a), y, 4 + 38 * std::sin(a)}, glm::vec3(0.18f + 0.16f * Noise(23, i))});
    }
    // The stars are gathered first so that one call takes all forty, rather than one part being
    // made for each.
    GlowBoxes(kit, "Stars", m, stars, 0xdfe6ff);
    return map;
}

}  // namespace QuorvaneFighter::Content::Arenas
