#pragma once
// Animator parameters and states are addressed by a hash of their name. FNV-1a over the UTF-8
// bytes: the same number for the same name in every run and on every platform, and usable in
// constant expressions, so hash tables of the game can be built at compile time.
#include <cstdint>
#include <string_view>

namespace platform::anim {

constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace platform::anim
