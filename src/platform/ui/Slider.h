#pragma once
// A value between a minimum and a maximum, shown by a fill rect (and a handle) that span that
// fraction of the slider; dragging or pressing on it sets the value when interactable.
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Slider : public Selectable, public IDragHandler {
  public:
    QF_COMPONENT_CLONE(Slider)

    float minValue() const { return min_; }
    void SetMinValue(float v) {
        min_ = v;
        Set(value_, false);
    }
    float maxValue() const { return max_; }
    void SetMaxValue(float v) {
        max_ = v;
        Set(value_, false);
    }
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v) {
        whole_ = v;
        Set(value_, false);
    }
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Set(float v, bool notify);
    void FromPointer(glm::vec2 screen);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace platform::ui
