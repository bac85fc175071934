/*
 * An index becomes a finished map tree here: BuildArena picks the builder, and the street's
 * builder calls back into NewArenaMap for its root object. The switch, the name table and the
 * atmosphere table are all keyed by the same number, so a new arena needs an entry at the same
 * place in each, and kArenaCount raised with them.
 */
#include "content/arenas/Arenas.h"

#include <string>

#include "content/arenas/ArenaKit.h"
#include "content/arenas/ArenaMaps.h"
#include "content/arenas/StaticBatch.h"
#include "platform/core/Log.h"

namespace QuorvaneFighter::Content::Arenas {

// A placement undoes a ring's offset inside the map. The street's second ring lies at z = 1.6 + 14
// = 15.6, and moving the map by -14 brings it back to 1.6.
const std::array<ArenaInfo, kArenaCount>& ArenaInfos() {
    // Second placements: the rooftop's helipad, and the street's second ring 14 further on.
    static const std::array<ArenaInfo, kArenaCount> infos{{
        {"ROOFTOP", {{0, 0, 0}, {-10, 0.3f, -8}}},
        {"NEON STREET", {{0, 0, 0}, {0, 0, -14}}},
        {"TEMPLE COURT", {{0, 0, 0}}},
    }};
    return infos;
}

platform::GameObject* NewArenaMap(ArenaIndex index, platform::Transform* parent) {
    // Sky top, middle and horizon, ambient, fog; key light colour, intensity and direction; the
    // fog's start and end.
    static const std::array<Atmosphere, kArenaCount> atmospheres{{
        {0x070a1c, 0x1d2456, 0x8a3f7a, 0x56609a, 0x2c2652, 0xffd9a8, 1.1f, {48, -35, 0}, 12, 140},
        {0x0c0620, 0x2a1050, 0xc2357a, 0x5a4a9a, 0x301a4a, 0xffc9a0, 1.0f, {52, 25, 0}, 12, 140},
        {0x1a2460, 0x5a3f8a, 0xff9a4a, 0x6a6a9a, 0x5a3a5a, 0xffc48a, 1.15f, {30, -50, 0}, 12, 140},
    }};
    const auto i = static_cast<std::size_t>(index);
    return NewMap("Map_" + std::string(ArenaInfos()[i].name), parent, atmospheres[i]);
}

platform::GameObject* BuildArena(int index, platform::Transform* parent) {
    platform::GameObject* map = nullptr;
    switch (index) {
        case 0:
            map = BuildRooftop(parent);
            break;
        case 1:
            map = BuildNeonStreet(parent);
            break;
        case 2:
            map = BuildTempleCourt(parent);
            break;
        default:
            platform::Debug::LogError("Arena " + std::to_string(index) + " does not exist (0 to " +
                                      std::to_string(kArenaCount - 1) + ")");
            // No builder has run yet, so a bad index adds nothing under the parent.
            return nullptr;
    }
    // Merging waits until the builder has returned, because it works on the whole tree.
    MergeStaticParts(*map);
    return map;
}

}  // namespace QuorvaneFighter::Content::Arenas
