/*
 * Turns the upright layout rectangle into four corners rotated about the pivot, then hands them
 * with matching texture coordinates to the draw list as one quad. The layout rectangle itself is
 * never changed.
 */
#include "screens/victory/TurningImage.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/render/SpriteMath.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace QuorvaneFighter::Scripts::UI {

void TurningImage::Populate(platform::ui::UiDrawContext& ctx) {
    const platform::ui::RectTransform* rt = rectTransform();
    if (!rt) return;
    const platform::ui::Rect r = platform::ui::ScreenRect(*rt);
    // A rectangle with no area draws nothing.
    if (r.width <= 0 || r.height <= 0) return;
    const glm::vec2 pivot{r.x + rt->Pivot().x * r.width, r.y + rt->Pivot().y * r.height};
    // A z angle of 90 gives c = 0 and s = 1, so a corner 10 right of the pivot, offset (10, 0),
    // lands at (0, 10).
    const float angle = glm::radians(transform().EulerAngles().z);
    const float c = std::cos(angle), s = std::sin(angle);
    const auto turned = [&](float x, float y) {
        const glm::vec2 d{x - pivot.x, y - pivot.y};
        return pivot + glm::vec2{c * d.x - s * d.y, s * d.x + c * d.y};
    };
    const glm::vec2 corners[4] = {turned(r.x, r.y), turned(r.xMax(), r.y),
                                  turned(r.xMax(), r.yMax()), turned(r.x, r.yMax())};
    const glm::vec4 uv = sprite_ ? platform::render::SpriteUv(*sprite_) : glm::vec4(0, 1, 1, 0);
    // The order must match the corners above, or the picture would be twisted across the quad.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    ctx.list.AddQuad(sprite_ ? sprite_->texture.get() : nullptr, corners, uvs,
                     DrawColor(ctx.alpha));
}

}  // namespace QuorvaneFighter::Scripts::UI
