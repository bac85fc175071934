// Arena 2: a raised stone ring in a temple's court at dusk, lanterns lit, the gate behind.
#include <cmath>

#include "content/arenas/ArenaKit.h"
#include "content/arenas/ArenaMaps.h"

namespace QuorvaneFighter::Content::Arenas {
namespace {

constexpr unsigned kStone = 0x8a8376;
constexpr unsigned kDarkStone = 0x5e5a55;
constexpr unsigned kLacquer = 0xc0182a;

// `at` is the foot on the ground. The pieces stack without gaps: base 0 to 0.3, post to 1.3, light
// to 1.8, roof to 2.2. A change to one height means moving each piece above it.
void Lantern(PartKit& kit, Transform* map, glm::vec3 at) {
    Transform* l = &Node("Lantern", map, at)->transform();
    Part(kit, "Base", l, Shape::Box, {0, 0.15f, 0}, {0.7f, 0.3f, 0.7f}, kDarkStone);
    Part(kit, "Post", l, Shape::Cylinder, {0, 0.8f, 0}, {0.26f, 1.0f, 0.26f}, kStone);
    GlowPart(kit, "Light", l, Shape::Box, {0, 1.55f, 0}, {0.5f, 0.5f, 0.5f}, 0xffb347);
    Part(kit, "Roof", l, Shape::Cone, {0, 2.0f, 0}, {0.95f, 0.4f, 0.95f}, kDarkStone);
}

void Gate(PartKit& kit, Transform* map, glm::vec3 at) {
    Transform* g = &Node("Gate", map, at)->transform();
    for (float x : {-2.6f, 2.6f}) {
        Part(kit, "Pillar", g, Shape::Cylinder, {x, 2.8f, 0}, {0.6f, 5.6f, 0.6f}, kLacquer);
        Part(kit, "Foot", g, Shape::Box, {x, 0.2f, 0}, {0.9f, 0.4f, 0.9f}, 0x1b1f3b);
    }
    // This beam rests exactly on the one below, which ends at 5.675. The pillars end at 5.6,
    // inside that lower beam, so their tops do not show.
    Part(kit, "Kasagi", g, Shape::Box, {0, 5.9f, 0}, {7.6f, 0.45f, 0.8f}, 0x1b1f3b);
    Part(kit, "Shimaki", g, Shape::Box, {0, 5.5f, 0}, {7.0f, 0.35f, 0.7f}, kLacquer);
    Part(kit, "Nuki", g, Shape::Box, {0, 4.4f, 0}, {6.4f, 0.3f, 0.45f}, kLacquer);
    Part(kit, "Plaque", g, Shape::Box, {0, 5.0f, -0.1f}, {0.8f, 0.8f, 0.2f}, 0xffc83d);
}

// The front faces negative z, towards the ring. The steps reach z -4.2, past the platform's front
// at -4.5, so the two join without a gap.
void Temple(PartKit& kit, Transform* map, glm::vec3 at) {
    Transform* t = &Node("Temple", map, at)->transform();
    Part(kit, "Steps", t, Shape::Box, {0, 0.4f, -5.2f}, {8, 0.8f, 2}, kStone);
    Part(kit, "Platform", t, Shape::Box, {0, 0.8f, 0}, {16, 1.6f, 9}, kDarkStone);
    Part(kit, "Hall", t, Shape::Box, {0, 4.0f, 0}, {13, 4.8f, 7}, 0x7a2a20);
    for (int i = 0; i < 6; ++i) {
        // Six columns from x -6 to 6, 2.4 apart, with the same height and centre as the hall, so
        // both run from 1.6 to 6.4, where the roof begins.
        Part(kit, "Column", t, Shape::Cylinder, {-6.0f + 2.4f * static_cast<float>(i), 4.0f, -3.7f},
             {0.5f, 4.8f, 0.5f}, kLacquer);
    }
    // The hall's front is at z -3.5; this thin box reaches -3.545, so the glow shows just in front
    // of the wall.
    GlowPart(kit, "Doorway", t, Shape::Box, {0, 3.2f, -3.52f}, {3.0f, 3.0f, 0.05f}, 0xffa040);
    Part(kit, "Roof", t, Shape::Cone, {0, 8.2f, 0}, {20, 3.6f, 12}, 0x2a2f55);
    Part(kit, "Ridge", t, Shape::Box, {0, 9.9f, 0}, {6, 0.4f, 0.5f}, 0xffc83d);
}

void Tree(PartKit& kit, Transform* map, glm::vec3 at, std::uint32_t seed) {
    Transform* t = &Node("CherryTree", map, at)->transform();
    Part(kit, "Trunk", t, Shape::Cylinder, {0, 1.6f, 0}, {0.4f, 3.2f, 0.4f}, 0x4a2f22);
    for (int i = 0; i < 4; ++i) {
        // The offsets into Noise keep a blossom's values apart: x reads indices 0 to 3, size 3 to
        // 6, z 5 to 8 and height 9 to 12. Where two ranges share an index, it falls on different
        // blossoms. Each tree passes its own seed.
        const glm::vec3 off{-1.0f + 2.0f * Noise(seed, i), 3.4f + Noise(seed, i + 9),
                            -1.0f + 2.0f * Noise(seed, i + 5)};
        Part(kit, "Blossom", t, Shape::Sphere, off, glm::vec3(2.0f + Noise(seed, i + 3)),
             i % 2 ? 0xff9ec8 : 0xffc4dd);
    }
}

}  // namespace

GameObject* BuildTempleCourt(Transform* parent) {
    PartKit kit;
    GameObject* map = NewArenaMap(kTempleCourt, parent);
    Transform* m = &map->transform();
    // The top is at -0.75 + 0.25 = -0.5, the height given to the lanterns, gate, temple and trees.
    Part(kit, "Court", m, Shape::Box, {0, -0.75f, 8}, {40, 0.5f, 44}, 0x6e685e);
    // Flagstones in two tones, a path from the ring to the gate.
    for (int i = 0; i < 12; ++i) {
        // Stones 1.4 long every 1.6 leave joints of 0.2, and stand 0.03 above the court. The last
        // ends at z 24.3, just under the temple's steps, which begin at 23.8.
        Part(kit, "Flagstone", m, Shape::Box, {0, -0.49f, 6.0f + 1.6f * static_cast<float>(i)},
             {2.4f, 0.04f, 1.4f}, i % 2 ? kStone : 0x9a9486);
    }
    // The ring: an octagonal stone dais, its top at the fighters' feet.
    Transform* ring = &Node("Ring", m, kRingCentre)->transform();
    Part(kit, "Dais", ring, Shape::Cylinder, {0, -0.3f, 0}, {7.2f, 0.6f, 7.2f}, kStone);
    Part(kit, "Top", ring, Shape::Cylinder, {0, -0.02f, 0}, {6.6f, 0.04f, 6.6f}, 0xb0a894);
    // The emblem's top is at 0.01 and the inner disc's at 0.015, so the inner one covers the
    // middle and leaves a red band 0.25 wide.
    Part(kit, "Emblem", ring, Shape::Cylinder, {0, 0.005f, 0}, {2.2f, 0.01f, 2.2f}, kLacquer);
    Part(kit, "EmblemInner", ring, Shape::Cylinder, {0, 0.01f, 0}, {1.7f, 0.01f, 1.7f}, 0xb0a894);
    for (int i = 0; i < 8; ++i) {
        // Eighths of a turn, shifted by half a step: the first bollard is at 22.5 degrees, and the
        // path, at 90, passes between those at 67.5 and 112.5.
        const float a = 0.785398f * (static_cast<float>(i) + 0.5f);
        // The yaw is the angle in degrees, negated because a positive turn about y carries x
        // towards negative z. Each box so has a side facing straight out from the centre.
        Part(kit, "Bollard", ring, Shape::Box, {3.5f * std::cos(a), 0.2f, 3.5f * std::sin(a)},
             {0.35f, 0.4f, 0.35f}, kDarkStone, {0, -a * 57.29578f, 0});
    }
    // Lanterns line the path beyond the crowd's stand, two before the gate and two after it.
    for (float z : {10.5f, 12.5f, 17.0f, 21.0f}) {
        // The gate stands at z 14, between the second and third pair. At 3.6 to each side the
        // lanterns are wider apart than its pillars, at 2.6.
        Lantern(kit, m, {-3.6f, -0.5f, z});
        Lantern(kit, m, {3.6f, -0.5f, z});
    }
    Gate(kit, m, {0, -0.5f, 14});
    Temple(kit, m, {0, -0.5f, 30});
    Tree(kit, m, {-9, -0.5f, 12}, 51);
    Tree(kit, m, {10, -0.5f, 16}, 52);
    Tree(kit, m, {-12, -0.5f, 22}, 53);
    // Distant hills under the sunset.
    for (int i = 0; i < 7; ++i) {
        // Seven hills have six gaps, hence the 6. The angles run from about 20 to 160 degrees, an
        // arc behind the temple with the fourth hill almost straight ahead.
        const float a = 0.35f + 2.44f * static_cast<float>(i) / 6.0f;
        // With centres at y -6 the lower half of each hill is hidden below the court; one 12 high
        // just reaches y 0.
        Part(kit, "Hill", m, Shape::Sphere, {36 * std::cos(a), -6, 8 + 32 * std::sin(a)},
             {18 + 8 * Noise(61, i), 12 + 8 * Noise(62, i), 10}, 0x2e2a52);
    }
    GlowPart(kit, "Sun", m, Shape::Sphere, {16, 3, 38}, glm::vec3(6.0f), 0xffd08a);
    return map;
}

}  // namespace QuorvaneFighter::Content::Arenas
