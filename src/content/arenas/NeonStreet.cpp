// Arena 1: a painted ring at a crossroads, shopfronts under neon signs, wet asphalt; the second
// placement is further down the same street.
#include <cmath>

#include "content/arenas/ArenaKit.h"
#include "content/arenas/ArenaMaps.h"

namespace QuorvaneFighter::Content::Arenas {
namespace {

// Indexed with % 5 below; the divisor must match the number of colours.
constexpr unsigned kNeon[] = {0xff3fa4, 0x39d5ff, 0xffc83d, 0x7cfc00, 0xa77bff};

// The discs are stacked by height so that the upper ones cover the lower: the mat's top is at
// 0.01, the circle's at 0.017 and the inner disc's at 0.021. The inner disc takes the mat's
// colour, leaving only a band of the circle visible.
void StreetRing(PartKit& kit, Transform* map, glm::vec3 centre) {
    Transform* r = &Node("Ring", map, centre)->transform();
    GlowPart(kit, "Glow", r, Shape::Cylinder, {0, -0.01f, 0}, {5.6f, 0.02f, 5.6f}, 0xff3fa4);
    Part(kit, "Mat", r, Shape::Cylinder, {0, 0.0f, 0}, {5.2f, 0.02f, 5.2f}, 0x232a55);
    Part(kit, "Circle", r, Shape::Cylinder, {0, 0.012f, 0}, {1.6f, 0.01f, 1.6f}, 0x39d5ff);
    Part(kit, "Inner", r, Shape::Cylinder, {0, 0.016f, 0}, {1.3f, 0.01f, 1.3f}, 0x232a55);
}

// side is -1 on the left and 1 on the right, and offsets times -side point at the road: the left
// lamp at x = -4.6 has its bulb at -3.45.
void Lamp(PartKit& kit, Transform* map, glm::vec3 at, float side) {
    Transform* l = &Node("StreetLamp", map, at)->transform();
    Part(kit, "Pole", l, Shape::Cylinder, {0, 2.2f, 0}, {0.14f, 4.4f, 0.14f}, 0x2a2f55);
    Part(kit, "Arm", l, Shape::Box, {-0.6f * side, 4.35f, 0}, {1.3f, 0.1f, 0.1f}, 0x2a2f55);
    GlowPart(kit, "Bulb", l, Shape::Box, {-1.15f * side, 4.2f, 0}, {0.4f, 0.14f, 0.3f}, 0xffe9b0);
}

// The index i drives height, colours and sign position, so equal indices give matching shops.
void Shopfront(PartKit& kit, Transform* map, glm::vec3 base, float side, int i) {
    const float height = 9.0f + 7.0f * Noise(31, i);
    Building(kit, map, base, {4.0f, height, 5.6f}, i % 2 ? 0x1b1f3b : 0x232040, 0xff9fd4,
             200u + static_cast<unsigned>(i));
    // A sign hanging out over the pavement, and a lit shop window at street level.
    const unsigned neon = kNeon[i % 5];
    Transform* sign =
        &Node("Sign", map, base + glm::vec3(-2.3f * side, 4.5f + 2.0f * Noise(32, i), 0))
             ->transform();
    Part(kit, "Board", sign, Shape::Box, {0, 0, 0}, {0.2f, 2.4f, 0.9f}, 0x141833);
    GlowPart(kit, "Neon", sign, Shape::Box, {-0.12f * side, 0, 0}, {0.06f, 2.1f, 0.7f}, neon);
    // The wall is 2 from the centre, so at 2.02 the window stands just clear of it.
    GlowPart(kit, "ShopWindow", map, Shape::Box, base + glm::vec3(-2.02f * side, 1.3f, 0),
             {0.05f, 1.8f, 3.8f}, 0xffd9a8);
    // The tilt changes sign with the side, so the road edge hangs lower on both.
    Part(kit, "Awning", map, Shape::Box, base + glm::vec3(-2.5f * side, 2.5f, 0),
         {1.1f, 0.1f, 4.4f}, neon, {0, 0, 12 * side});
}

}  // namespace

GameObject* BuildNeonStreet(Transform* parent) {
    PartKit kit;
    GameObject* map = NewArenaMap(kNeonStreet, parent);
    Transform* m = &map->transform();
    Part(kit, "Asphalt", m, Shape::Box, {0, -0.1f, 10}, {12, 0.2f, 60}, 0x1e2233);
    for (float x : {-5.2f, 5.2f}) {
        Part(kit, "Pavement", m, Shape::Box, {x, -0.02f, 10}, {1.6f, 0.2f, 60}, 0x3a3f5c);
        // Sits on the pavement's road edge: 5.2 - 0.8 = 4.4 on the right, -4.4 on the left.
        Part(kit, "Kerb", m, Shape::Box, {x - 0.8f * (x > 0 ? 1.0f : -1.0f), 0.02f, 10},
             {0.15f, 0.16f, 60}, 0x8a93c9);
    }
    // Lane marks and puddles that catch the signs' colours.
    for (int i = 0; i < 10; ++i) {
        Part(kit, "LaneMark", m, Shape::Box, {0, 0.005f, -6.0f + 4.0f * static_cast<float>(i)},
             {0.18f, 0.01f, 1.6f}, 0xffc83d);
    }
    for (int i = 0; i < 7; ++i) {
        const glm::vec3 at{-3.6f + 7.2f * Noise(41, i), 0.012f, -1.0f + 26.0f * Noise(42, i)};
        GlowPart(kit, "Puddle", m, Shape::Cylinder, at,
                 {1.2f + Noise(43, i), 0.005f, 0.8f + Noise(44, i)}, kNeon[i % 5]);
    }
    StreetRing(kit, m, kRingCentre);
    // The offset of 14 pairs with the street's second placement in ArenaInfos; change both
    // together.
    StreetRing(kit, m, kRingCentre + glm::vec3(0, 0, 14));
    for (int i = 0; i < 8; ++i) {
        const float z = -4.0f + 6.0f * static_cast<float>(i);
        Shopfront(kit, m, {-8.0f, 0, z}, -1, i);
        // Shifting the index by 3 keeps facing shops from being twins; the right row's first shop
        // matches the left row's fourth.
        Shopfront(kit, m, {8.0f, 0, z}, 1, i + 3);
    }
    for (int i = 0; i < 5; ++i) {
        const float z = -1.0f + 8.0f * static_cast<float>(i);
        Lamp(kit, m, {-4.6f, 0, z}, -1);
        // Half a spacing further on, so the lamps alternate: -1 left, 3 right, 7 left.
        Lamp(kit, m, {4.6f, 0, z + 4}, 1);
    }
    // A spinning sign over the far end of the street.
    Transform* tower = &Node("SignTower", m, {0, 0, 40})->transform();
    Part(kit, "Mast", tower, Shape::Cylinder, {0, 6, 0}, {0.4f, 12, 0.4f}, 0x2a2f55);
    // The sign's two boxes share this node so that they turn together while the mast stands still.
    GameObject* spinner = Node("Spinner", tower, {0, 12.5f, 0});
    GlowPart(kit, "Face", &spinner->transform(), Shape::Box, {0, 0, 0}, {4.0f, 1.6f, 0.2f},
             0xff3fa4);
    GlowPart(kit, "Edge", &spinner->transform(), Shape::Box, {0, 0, 0}, {4.2f, 0.2f, 0.3f},
             0x39d5ff);
    Spin(spinner, {0, 45, 0});
    return map;
}

}  // namespace QuorvaneFighter::Content::Arenas
