/*
 * Keeps a value inside a range and mirrors it into the horizontal anchors of a fill and a handle.
 * Code, range edits and the pointer all go through Set, which updates the visuals before it
 * notifies listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Layout.h"

namespace platform::ui {

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its low bound first, and setting one limit before the other can leave min_
    // above max_ for a while.
    float next = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) next = std::round(next);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value is unchanged, because the range may have moved: 5 is half of 0 to
    // 10 but a quarter of 0 to 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::FromPointer(glm::vec2 screen) {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt || !IsInteractable()) return;
    const Rect r = ScreenRect(*rt);
    if (r.width <= 0) return;
    SetNormalizedValue(std::clamp((screen.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    FromPointer(e.position);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

}  // namespace platform::ui
