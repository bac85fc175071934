#include "content/arenas/Arenas.h"

#include <string>

#include "content/arenas/ArenaMaps.h"
#include "platform/core/Log.h"

namespace QuorvaneFighter::Content::Arenas {

const std::array<ArenaInfo, kArenaCount>& ArenaInfos() {
    // Second placements: the rooftop's helipad, and the street's second ring 14 further on.
    static const std::array<ArenaInfo, kArenaCount> infos{{
        {"ROOFTOP", {{0, 0, 0}, {-10, 0.3f, -8}}},
        {"NEON STREET", {{0, 0, 0}, {0, 0, -14}}},
        {"TEMPLE COURT", {{0, 0, 0}}},
    }};
    return infos;
}

platform::GameObject* BuildArena(int index, platform::Transform* parent) {
    switch (index) {
        case 0:
            return BuildRooftop(parent);
        case 1:
            return BuildNeonStreet(parent);
        case 2:
            return BuildTempleCourt(parent);
        default:
            platform::Debug::LogError("Arena " + std::to_string(index) + " does not exist (0 to " +
                                      std::to_string(kArenaCount - 1) + ")");
            return nullptr;
    }
}

}  // namespace QuorvaneFighter::Content::Arenas
