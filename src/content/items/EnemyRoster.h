#pragma once
// The enemies of the battle scene, in list order. The profile wraps its enemy index at this
// length; the scene's enemy list is built from the same names.
#include <array>
#include <string_view>

namespace QuorvaneFighter::Content {

inline constexpr std::array<std::string_view, 10> kEnemyRoster{
    "BRAWLER", "NINJA",  "BRUTE", "GUNSLINGER", "MONK",
    "KNIGHT",  "CYBORG", "SUMO",  "SAMURAI",    "OVERLORD",
};

}  // namespace QuorvaneFighter::Content
