#pragma once
// Sprite rectangles count texture pixels from the bottom; texture rows run from the top.
#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform::render {

// u0, v0 (bottom-left), u1, v1 (top-right).
inline glm::vec4 SpriteUv(const Sprite& s) {
    if (!s.texture) return {0, 1, 1, 0};
    const float w = static_cast<float>(s.texture->Width()),
                h = static_cast<float>(s.texture->Height());
    const glm::vec4 r = s.rect.z > 0 ? s.rect : glm::vec4(0, 0, w, h);
    return {r.x / w, 1.0f - r.y / h, (r.x + r.z) / w, 1.0f - (r.y + r.w) / h};
}

// The alpha (0..255) of the texel at a uv point as SpriteUv gives them, clamped to the edges.
inline int AlphaAt(const Texture& t, glm::vec2 uv) {
    const int x = std::clamp(static_cast<int>(uv.x * t.Width()), 0, t.Width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * t.Height()), 0, t.Height() - 1);
    return static_cast<int>(t.At(x, y) >> 24);
}

// A sprite over a whole texture.
inline SpritePtr MakeSprite(std::string name, TexturePtr texture, glm::vec4 border = {0, 0, 0, 0}) {
    auto s = std::make_shared<Sprite>(std::move(name));
    s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->border = border;
    s->texture = std::move(texture);
    return s;
}

}  // namespace platform::render
