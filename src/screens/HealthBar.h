#pragma once
// A health slider with a trailing bar: after a hit the bar behind the fill keeps showing the
// health just lost for a moment, then drains down to the new value.
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace BaseFeatures::Utilities::UI {

class HealthBar : public platform::ui::Slider {
  public:
    QF_COMPONENT_CLONE(HealthBar)

    static constexpr float kHoldSeconds = 0.5f;
    // Share of the maximum the trailing bar drains per second.
    static constexpr float kDrainPerSecond = 0.5f;

    void SetSubValue(float subValue);
    float SubValue() const { return _subValue; }
    float Delay() const { return _delay; }
    platform::ui::Image* SubBar() const { return _subBar.Get(); }
    void RemapReferences(const platform::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void OnValueChanged(float value);
    void ShowSubValue();

    float _subValue = 0.0f;
    float _delay = 0.0f;
    platform::ObjectRef<platform::ui::Image> _subBar;
    // Only a new bar starts its trailing part full: enabled again (the HUD coming back after a
    // revive) it keeps what the fighter set, instead of flashing a full bar that drains away.
    bool enabledBefore_ = false;
};

}  // namespace BaseFeatures::Utilities::UI
