/*
 * Cuts holes out of an overlay, both when drawing and when hit-testing. A HoleMask supplies the
 * rectangle, an optional sprite shape and whether touches pass; HoleOverlay gathers the active
 * masks below it on each call and works on their screen rectangles. The overlay is open where a
 * shape's sprite is opaque and stays where it is clear: Populate draws this with an inverted alpha
 * texture, and HitTest samples the sprite's own alpha.
 */
#include "platform/ui/HoleMask.h"

#include <algorithm>

#include "platform/render/SpriteMath.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

void HoleMask::Awake() {
    Image* image = HoleImage();
    if (!image) image = gameObject().AddComponent<Image>();
    // The hole's graphic only shapes the hole and catches touches; it is never seen.
    Color c = image->color();
    // Only alpha is cleared; the raycast flag is untouched, so PassesTouches still reads whatever
    // was set on the image.
    c.a = 0;
    image->SetColor(c);
}

void HoleMask::SetShape(render::SpritePtr sprite) {
    if (Image* image = HoleImage()) image->SetSprite(std::move(sprite));
}

render::SpritePtr HoleMask::Shape() const {
    const Image* image = HoleImage();
    return image ? image->sprite() : nullptr;
}

bool HoleMask::PassesTouches() const {
    const Image* image = HoleImage();
    return !image || !image->RaycastTarget();
}

void HoleMask::Fit() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    // Does nothing when the target is gone or this object has no RectTransform, leaving the hole
    // where it last was.
    if (const RectTransform* target = fitTarget.Get(); rt && target) FitOnto(*rt, *target);
}

void HoleMask::LateUpdate() {
    if (fitOnLateUpdate) Fit();
}

std::vector<HoleMask*> HoleOverlay::ActiveHoles() const {
    std::vector<HoleMask*> holes;
    gameObject().GetComponentsInChildren<HoleMask>(holes);
    std::erase_if(holes, [](const HoleMask* h) { return !h->IsActiveAndEnabled(); });
    return holes;
}

bool HoleOverlay::HitTest(glm::vec2 screen) const {
    if (!Image::HitTest(screen)) return false;
    for (const HoleMask* hole : ActiveHoles()) {
        const auto* rt = dynamic_cast<const RectTransform*>(&hole->transform());
        // A hole that keeps its touches does not open the overlay, so a point inside it still
        // counts as a hit here unless another hole lets it through.
        if (!rt || !hole->PassesTouches()) continue;
        const Rect hr = ScreenRect(*rt);
        if (!hr.Contains(screen)) continue;
        // Inside a shaped hole only the clear part of the shape lets the touch through.
        const render::SpritePtr shape = hole->Shape();
        // False means the overlay is not hit and the touch goes on to what lies beneath. A hole
        // without a shape is open over its whole rectangle.
        if (!shape || !shape->texture) return false;
        const glm::vec2 uv = UvAt(hr, render::SpriteUv(*shape), screen);
        // The cut is at half opacity: alpha 128 opens the overlay, 127 leaves it closed unless a
        // later hole opens it.
        if (render::AlphaAt(*shape->texture, uv) >= 128) return false;
    }
    return true;
}

const render::Texture* HoleOverlay::Inverse(const render::Sprite& shape) {
    auto it = inverses_.find(&shape);
    // The weak reference does not keep the source texture alive; once that is gone, lock() gives
    // null, the comparison fails and the inverse is rebuilt.
    if (it != inverses_.end() && it->second.first.lock() == shape.texture) {
        return it->second.second.get();
    }
    const render::Texture& src = *shape.texture;
    auto inverse = std::make_shared<render::Texture>(src.Width(), src.Height());
    for (int i = 0; i < src.Width() * src.Height(); ++i) {
        const std::uint32_t a = 255u - (src.Pixels()[i] >> 24);
        // The inverted alpha goes into all four channels, which is white premultiplied by that
        // alpha: a source alpha of 64 gives 191 in each byte, and 255 gives 0.
        inverse->Pixels()[i] = (a << 24) | (a << 16) | (a << 8) | a;
    }
    inverse->MarkChanged();
    // Keyed by the sprite, checked against its texture, so a recycled address is rebuilt.
    inverses_[&shape] = {shape.texture, inverse};
    return inverse.get();
}

void HoleOverlay::Populate(UiDrawContext& ctx) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    const Rect r = ScreenRect(*own);
    const Color c = DrawColor(ctx.alpha);
    struct Cut {
        Rect rect;
        const render::Texture* inverse;
        glm::vec4 uv;
    };
    std::vector<Cut> cuts;
    for (const HoleMask* hole : ActiveHoles()) {
        const auto* rt = dynamic_cast<const RectTransform*>(&hole->transform());
        if (!rt) continue;
        const Rect hr = ScreenRect(*rt);
        const Rect visible = hr.Intersect(r);
        if (visible.width <= 0 || visible.height <= 0) continue;
        const render::SpritePtr shape = hole->Shape();
        const bool shaped = shape && shape->texture;
        // The whole hole rectangle is kept, not the visible part, so the texture coordinates stay
        // right when the hole reaches past the overlay. The inverse is owned by inverses_; the cut
        // only borrows it.
        cuts.push_back({hr, shaped ? Inverse(*shape) : nullptr,
                        shaped ? render::SpriteUv(*shape) : glm::vec4(0)});
    }
    // Split the overlay on every hole edge; each cell is solid, a piece of a hole, or skipped
    // where holes overlap.
    std::vector<float> xs{r.x, r.xMax()}, ys{r.y, r.yMax()};
    for (const Cut& cut : cuts) {
        // Edges are clamped so that no cell leaves the overlay. An overlay from 0 to 100 with a
        // hole from 20 to 60 on both axes gives the edges 0, 20, 60, 100: nine cells, eight of
        // them solid.
        xs.insert(xs.end(), {std::clamp(cut.rect.x, r.x, r.xMax()),
                             std::clamp(cut.rect.xMax(), r.x, r.xMax())});
        ys.insert(ys.end(), {std::clamp(cut.rect.y, r.y, r.yMax()),
                             std::clamp(cut.rect.yMax(), r.y, r.yMax())});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Shared or clamped edges repeat, and each repeat would make a cell of zero size. unique only
    // drops neighbours, so the sort must come first.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // No hole edge runs through the inside of a cell, so testing its centre decides for
            // the whole cell and stays clear of the borders.
            const glm::vec2 mid = cell.Center();
            const Cut* inside = nullptr;
            int count = 0;
            for (const Cut& cut : cuts) {
                if (cut.rect.Contains(mid)) inside = &cut, ++count;
            }
            if (count == 0) {
                ctx.list.AddRect(nullptr, cell.AsVec4(), {0, 1, 1, 0}, c);
            } else if (count == 1 && inside->inverse) {
                // The cell may be only part of the hole, so its corners are mapped through the
                // full hole rectangle. A plain hole has no inverse and draws nothing.
                const glm::vec2 a = UvAt(inside->rect, inside->uv, {cell.x, cell.y});
                const glm::vec2 b = UvAt(inside->rect, inside->uv, {cell.xMax(), cell.yMax()});
                ctx.list.AddRect(inside->inverse, cell.AsVec4(), {a.x, a.y, b.x, b.y}, c);
            }
        }
    }
}

}  // namespace platform::ui
