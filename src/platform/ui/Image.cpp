/*
 * Turns a sprite, a colour and a fill setting into rectangles or a triangle fan, and decides which
 * touches land on them. DrawnRect starts from the transform's screen rectangle and shrinks it when
 * the sprite's aspect is preserved. Populate builds its geometry inside that result, and HitTest
 * uses it to look up the sprite's alpha when a threshold is set.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteMath.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

Rect Image::DrawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = ScreenRect(*rt);
    if (preserveAspect_ && sprite_ && sprite_->rect.z > 0 && sprite_->rect.w > 0 &&
        type_ != Type::Sliced) {
        const float aspect = sprite_->rect.z / sprite_->rect.w;
        // The longer side is cut down and the pivot shares out the spare room: a square sprite in
        // a 200 × 100 rectangle is drawn 100 wide, moved right by 50 at pivot 0.5 and by 0 at
        // pivot 0. The tiny minimum height avoids a division by zero.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * rt->Pivot().x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * rt->Pivot().y;
            r.height = h;
        }
    }
    return r;
}

void Image::Populate(UiDrawContext& ctx) {
    const Rect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Color c = DrawColor(ctx.alpha);
    const render::Texture* tex = sprite_ ? sprite_->texture.get() : nullptr;
    const glm::vec4 uv = sprite_ ? render::SpriteUv(*sprite_) : glm::vec4(0, 1, 1, 0);
    switch (type_) {
        case Type::Simple:
        case Type::Tiled:
            ctx.list.AddRect(tex, r.AsVec4(), uv, c);
            return;
        case Type::Sliced: {
            const glm::vec4 b = sprite_ ? sprite_->border : glm::vec4(0);
            // Without a texture or a border there is nothing to slice, so one stretched rectangle
            // is enough.
            if (!tex || b == glm::vec4(0)) {
                ctx.list.AddRect(tex, r.AsVec4(), uv, c);
                return;
            }
            // A border of 12 sprite pixels with a pixel scale of 2 and a multiplier of 3 is 8 wide
            // on screen. The setter keeps the multiplier above zero, so the division holds.
            const glm::vec2 scale = PixelScale(*rectTransform()) / pixelsPerUnitMultiplier_;
            const glm::vec4 screenBorder{b.x * scale.x, b.y * scale.y, b.z * scale.x,
                                         b.w * scale.y};
            const float tw = static_cast<float>(tex->Width()),
                        th = static_cast<float>(tex->Height());
            // v runs downward in the texture, so the bottom border is subtracted from v0.
            const glm::vec4 uvBorder{b.x / tw, -b.y / th, b.z / tw, -b.w / th};
            for (const TexturedRect& part : SlicedParts(r, screenBorder, uv, uvBorder)) {
                ctx.list.AddRect(tex, part.rect, part.uv, c);
            }
            return;
        }
        case Type::Filled: {
            if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
                const bool horizontal = fillMethod_ == FillMethod::Horizontal;
                const Rect f = LinearFillRect(r, fillAmount_, horizontal, fillOrigin_);
                // Coordinates are taken from the full rectangle r, so a partial fill reveals part
                // of the sprite instead of squeezing all of it into f.
                const glm::vec2 a = UvAt(r, uv, {f.x, f.y}), b = UvAt(r, uv, {f.xMax(), f.yMax()});
                ctx.list.AddRect(tex, f.AsVec4(), {a.x, a.y, b.x, b.y}, c);
                return;
            }
            // Quarter and half turns are drawn as the full-turn fill; the game uses only that.
            const std::vector<glm::vec2> fan =
                RadialFillPolygon(r, fillAmount_, fillOrigin_, fillClockwise_);
            std::vector<glm::vec2> uvs;
            uvs.reserve(fan.size());
            // Each fan point gets its coordinate from its place in r, which keeps the sprite still
            // while the fill amount changes.
            for (const glm::vec2& p : fan) uvs.push_back(UvAt(r, uv, p));
            ctx.list.AddFan(tex, fan, uvs, c);
            return;
        }
    }
}

bool Image::HitTest(glm::vec2 screen) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !ScreenRect(*rt).Contains(screen)) return false;
    // With no threshold the full rectangle counts, including the margins left by a preserved
    // aspect; past this line only the drawn part can be hit.
    if (alphaHitTestMinimumThreshold <= 0.0f || !sprite_ || !sprite_->texture) return true;
    const Rect r = DrawnRect();
    if (!r.Contains(screen)) return false;
    const glm::vec2 uv = UvAt(r, render::SpriteUv(*sprite_), screen);
    // Alpha is scaled to 0..1 before the comparison: at a threshold of 0.5, a texel of 128 (0.502)
    // is hit and one of 127 (0.498) is not.
    return static_cast<float>(render::AlphaAt(*sprite_->texture, uv)) / 255.0f >=
           alphaHitTestMinimumThreshold;
}

}  // namespace platform::ui
