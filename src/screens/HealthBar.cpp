/*
 * Keeps a second value behind the slider's own and lets it sink after a drop. A value change at or
 * below it restarts the hold, Update counts the hold down and then drains, and ShowSubValue draws
 * the result.
 */
#include "screens/HealthBar.h"

#include "framework/extensions/TransformExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace BaseFeatures::Utilities::UI {

void HealthBar::Awake() {
    Slider::Awake();
    _subBar = TransformExtensions::FindDeepChilds<platform::ui::Image>(&transform(), "SubBar");
    if (!_subBar)
        platform::Debug::LogWarning("HealthBar '" + gameObject().Name() + "' has no SubBar");
    onValueChanged.AddListener([this](float value) { OnValueChanged(value); });
}

void HealthBar::RemapReferences(const platform::CloneMap& map) {
    // Points a clone's reference at its own image instead of the source's.
    Slider::RemapReferences(map);
    _subBar = map.Map(_subBar);
}

void HealthBar::OnEnable() {
    Slider::OnEnable();
    if (!enabledBefore_) _subValue = maxValue();
    enabledBefore_ = true;
    ShowSubValue();
}

void HealthBar::SetSubValue(float subValue) {
    _subValue = subValue;
    ShowSubValue();
}

void HealthBar::OnValueChanged(float value) {
    if (value <= _subValue) _delay = kHoldSeconds;
}

void HealthBar::Update() {
    const float dt = platform::Time::DeltaTime();
    if (_delay > 0.0f) {
        _delay -= dt;
        return;
    }
    if (_subValue > value()) {
        // With a maximum of 100, a hit from 80 to 50 holds for 0.5 s and then drains 50 per
        // second, about 0.6 s.
        _subValue -= kDrainPerSecond * maxValue() * dt;
        ShowSubValue();
    }
}

void HealthBar::ShowSubValue() {
    platform::ui::Image* bar = _subBar.Get();
    if (!bar) return;
    bar->SetFillAmount(maxValue() > 0.0f ? _subValue / maxValue() : 0.0f);
}

}  // namespace BaseFeatures::Utilities::UI
