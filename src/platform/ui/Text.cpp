#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Layout.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

Text::Key Text::CurrentKey() const {
    Key k;
    const RectTransform* rt = rectTransform();
    const glm::vec2 scale = rt ? PixelScale(*rt) : glm::vec2(1);
    // Rounded so that sub-pixel jitter of a moving label does not re-shape it every frame.
    k.pixelSize = std::round(fontSize_ * scale.y * 4.0f) / 4.0f;
    if (wrap_ && rt) k.wrapWidth = std::round(ScreenRect(*rt).width);
    k.align = static_cast<int>(alignment_) % 3;
    k.bold = bold_;
    // Alpha goes on the quad, so fading text is not shaped again every frame.
    k.color = color();
    k.color.a = 1.0f;
    k.lineSpacing = lineSpacing_;
    k.sprites = spriteSet_.get();
    return k;
}

const RasterizedText& Text::Shaped() {
    const Key k = CurrentKey();
    const bool sameText = text_ == shapedText_;
    if (sameText && k == key_) return shaped_;
    if (!sameText) {
        kept_.clear();
    } else {
        // Only the look changed: keep this shape, and take a kept one if it fits.
        if (kept_.size() == kKeptShapes) kept_.erase(kept_.begin());
        kept_.push_back({key_, std::move(shaped_)});
        const auto found = std::find_if(kept_.begin(), kept_.end(),
                                        [&k](const Kept& kept) { return kept.key == k; });
        if (found != kept_.end()) {
            key_ = k;
            shaped_ = std::move(found->shaped);
            kept_.erase(found);
            return shaped_;
        }
    }
    TextStyle style;
    style.pixelSize = k.pixelSize;
    style.wrapWidth = k.wrapWidth;
    style.align = static_cast<HorizontalAlign>(k.align);
    style.bold = k.bold;
    style.color = k.color;
    style.lineSpacing = k.lineSpacing;
    shaped_ = RasterizeText(text_, style, spriteSet_.get());
    shapedText_ = text_;
    key_ = k;
    ++layouts_;
    ++UiSystem::Instance().Stats().textLayouts;
    return shaped_;
}

void Text::Populate(UiDrawContext& ctx) {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const RasterizedText& shaped = Shaped();
    if (!shaped.texture) return;
    const Rect r = ScreenRect(*rt);
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    const float w = static_cast<float>(shaped.width), h = static_cast<float>(shaped.height);
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    // Whole pixels keep glyphs sharp.
    const glm::vec4 quad{std::round(x), std::round(y), w, h};
    // The colour's red, green and blue are baked into the texture; the vertex carries the tint
    // and every alpha.
    const Color tint = Tint();
    ctx.list.AddRect(shaped.texture.get(), quad, {0, 1, 1, 0},
                     Color(tint.r, tint.g, tint.b, tint.a * ctx.alpha * color().a));
}

}  // namespace platform::ui
