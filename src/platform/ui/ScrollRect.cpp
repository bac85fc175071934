#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

const RectTransform* ScrollRect::View() const {
    if (const RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<const RectTransform*>(&transform());
}

// Content and viewport rectangles compared in screen pixels, converted back to content units.
glm::vec2 ScrollRect::Range(int axis) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return {0, 0};
    const Rect cr = ScreenRect(*c), vr = ScreenRect(*v);
    const float scale = std::max(PixelScale(*c)[axis], 1e-6f);
    const float cLo = axis == 0 ? cr.x : cr.y, cHi = axis == 0 ? cr.xMax() : cr.yMax();
    const float vLo = axis == 0 ? vr.x : vr.y, vHi = axis == 0 ? vr.xMax() : vr.yMax();
    if (cHi - cLo <= vHi - vLo) {
        // Smaller than the view: it stays where its top (or left) edge meets the view's.
        const float d = axis == 0 ? (vLo - cLo) : (vHi - cHi);
        return {d / scale, d / scale};
    }
    // Allowed moves: from pushing the content's low edge up to the view's low edge, to pushing
    // its high edge down to the view's high edge.
    return {(vHi - cHi) / scale, (vLo - cLo) / scale};
}

void ScrollRect::MoveBy(glm::vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const glm::vec2 before = c->AnchoredPosition();
    glm::vec2 applied = delta;
    for (int axis = 0; axis < 2; ++axis) {
        const glm::vec2 range = Range(axis);
        applied[axis] =
            std::clamp(delta[axis], std::min(range.x, range.y), std::max(range.x, range.y));
    }
    if (applied == glm::vec2(0)) return;
    c->SetAnchoredPosition(before + applied);
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    if (!c) return;
    glm::vec2 fix{0};
    for (int axis = 0; axis < 2; ++axis) {
        const glm::vec2 range = Range(axis);
        if (range.x > 0)
            fix[axis] = range.x;  // the content's top is below the view's
        else if (range.y < 0)
            fix[axis] = range.y;  // its bottom is above the view's
    }
    if (fix != glm::vec2(0)) c->SetAnchoredPosition(c->AnchoredPosition() + fix);
}

// At the low end the content can only move one way (range.y is the whole span), at the high
// end only the other; content that fits reads `whenFits`.
float ScrollRect::NormalizedPosition(int axis, float whenFits) const {
    const glm::vec2 range = Range(axis);
    const float span = range.y - range.x;
    if (span <= 0) return whenFits;
    return std::clamp(range.y / span, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    const glm::vec2 range = Range(axis);
    const float span = range.y - range.x;
    if (span <= 0) return;
    glm::vec2 delta(0);
    delta[axis] = (NormalizedPosition(axis, 0) - std::clamp(value, 0.0f, 1.0f)) * span;
    MoveBy(delta);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(1, value);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0, 0.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(0, value);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = glm::vec2(0);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 scale = glm::max(PixelScale(*c), glm::vec2(1e-6f));
    const glm::vec2 delta = e.delta / scale;
    MoveBy(delta);
    const float dt = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    velocity_ = glm::mix(velocity_, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    velocity_ = glm::vec2(0);
    // Wheel up shows what is above: the content moves down.
    MoveBy({0, -e.scrollDelta * scrollSensitivity});
}

void ScrollRect::LateUpdate() {
    if (!content.Get()) return;
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        const float dt = Time::UnscaledDeltaTime();
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_.x) + std::abs(velocity_.y) < 1.0f) velocity_ = glm::vec2(0);
        MoveBy(velocity_ * dt);
    }
    Clamp();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

}  // namespace platform::ui
