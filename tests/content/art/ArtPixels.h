#pragma once
// Reading drawn art back: the texture behind a piece, its pixels as straight colour, a hash.
#include <cstdint>
#include <memory>

#include "platform/assets/Asset.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace qf::test {

inline platform::render::TexturePtr TextureOf(const platform::assets::AssetPtr& asset) {
    if (auto sprite = std::dynamic_pointer_cast<platform::render::Sprite>(asset))
        return sprite->texture;
    return std::dynamic_pointer_cast<platform::render::Texture>(asset);
}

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
