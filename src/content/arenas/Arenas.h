#pragma once
// The three arenas the rotation picks from, each a tree under one "Map" object that the battle
// scene activates and moves to one of the arena's placements:
//
//   0 ROOFTOP       a ring on a roof among city lights and water tanks; or the helipad
//   1 NEON STREET   a painted ring at a crossroads under signs and puddles; or down the street
//   2 TEMPLE COURT  a stone ring among lanterns before the gate
//
// The fight itself stands still: the player at the origin looking along +z, the enemy 3.2 ahead,
// the ring's centre between them at (0, 0, 1.6). A placement is where the map goes so that one
// of its rings lies there. Each map carries its own key light and sets the scene's ambient light
// and fog while it is active.
#include <array>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content::Arenas {

struct ArenaInfo {
    std::string_view name;
    std::vector<glm::vec3> positions;
};

inline constexpr int kArenaCount = 3;
inline constexpr glm::vec3 kRingCentre{0, 0, 1.6f};

const std::array<ArenaInfo, kArenaCount>& ArenaInfos();

// The map object of arena `index` (0 to 2) at the origin, active; nullptr, logged, otherwise.
platform::GameObject* BuildArena(int index, platform::Transform* parent);

}  // namespace QuorvaneFighter::Content::Arenas
