#pragma once
// What every arena is made of: the sky dome, the light and atmosphere, rings and a few props
// that more than one arena uses.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/fighters/FighterParts.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Content::Arenas {

using Fighters::GlowPart;
using Fighters::Node;
using Fighters::Part;
using Fighters::PartKit;
using Fighters::Shape;
using platform::GameObject;
using platform::Transform;

struct Atmosphere {
    unsigned skyTop = 0x0b0e22;
    unsigned skyMiddle = 0x232a55;
    unsigned skyHorizon = 0x6a3d8c;
    unsigned ambient = 0x4a5580;
    unsigned fog = 0x2a2450;
    unsigned keyLight = 0xffd9a8;
    float keyIntensity = 1.1f;
    glm::vec3 keyEuler{48, -35, 0};
    float fogStart = 12.0f;
    float fogEnd = 140.0f;
};

// A map object with its sky, its key light and the component that puts its ambient light and
// fog in place while it is active.
platform::GameObject* NewMap(std::string name, platform::Transform* parent,
                             const Atmosphere& atmosphere);

// A square boxing ring of `size` whose mat's top is at y = 0, centred on `centre`.
void SquareRing(PartKit& kit, platform::Transform* map, glm::vec3 centre, float size, unsigned mat,
                unsigned apron, unsigned ropes);

// A building of `size` with a few lit windows on the side that faces the ring.
void Building(PartKit& kit, platform::Transform* map, glm::vec3 base, glm::vec3 size, unsigned wall,
              unsigned window, std::uint32_t seed);

// Axis-aligned boxes (centre, size) merged into one unlit mesh: a building's windows or a sky's
// stars cost one draw instead of dozens. Given `onlyFacing`, a unit axis, each box keeps only
// its face turned that way: panes on a wall show no other.
struct BoxSpec {
    glm::vec3 centre;
    glm::vec3 size;
};
platform::GameObject* GlowBoxes(PartKit& kit, std::string name, platform::Transform* parent,
                                const std::vector<BoxSpec>& boxes, unsigned rgb,
                                glm::vec3 onlyFacing = glm::vec3(0));

// Spins its object about its own axes at `degreesPerSecond`, with a looping clip.
void Spin(platform::GameObject* object, glm::vec3 degreesPerSecond);

// Small deterministic noise for placing props.
float Noise(std::uint32_t seed, int i);

}  // namespace QuorvaneFighter::Content::Arenas
