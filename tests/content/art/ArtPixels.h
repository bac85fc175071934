#pragma once
// Reading drawn art back: a hash of the pixels, the alpha of one.
#include <cstdint>

#include "platform/render/Texture.h"

namespace qf::test {

inline std::uint64_t PixelHash(const platform::render::Texture& t) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (int i = 0; i < t.Width() * t.Height(); ++i) {
        h ^= t.Pixels()[i];
        h *= 1099511628211ull;
    }
    return h;
}

inline int Alpha(std::uint32_t argb) {
    return static_cast<int>(argb >> 24);
}

}  // namespace qf::test
