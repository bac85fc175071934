#pragma once
// A vertical (or horizontal) scroll view: the content moves inside the viewport by drag, wheel
// or normalized position, kept inside its bounds, with inertia after a drag. The viewport
// should carry a RectMask2D so the content is clipped to it.
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    QF_COMPONENT_CLONE(ScrollRect)

    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport;  // none: this object's own rect
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60.0f;  // layout units per wheel notch
    UiEvent<glm::vec2> onValueChanged;

    // 0 at the bottom (or left), 1 at the top (or right).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    const RectTransform* View() const;
    // Moves the content by `delta` layout units, kept inside the bounds.
    void MoveBy(glm::vec2 delta);
    void Clamp();
    // How far the content can still move: lowest and highest offset of its position.
    glm::vec2 Range(int axis) const;
    float NormalizedPosition(int axis, float whenFits) const;
    void SetNormalizedPosition(int axis, float value);

    glm::vec2 velocity_{0};
    bool dragging_ = false;
};

}  // namespace platform::ui
