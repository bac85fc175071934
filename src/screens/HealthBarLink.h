#pragma once
// Lets a fighter hold one of the HUD's health bars: the fighter sets health, maximum and the
// trailing value through the combat interface; the bar shows them. It sits on the bar's object,
// so it goes when the bar goes, and reads as empty once the bar is gone.
#include "combat/IHealthBar.h"
#include "platform/core/Component.h"
#include "screens/HealthBar.h"

namespace QuorvaneFighter::Scripts::UI {

class HealthBarLink : public platform::Component, public Interfaces::IHealthBar {
  public:
    using Bar = BaseFeatures::Utilities::UI::HealthBar;

    float Value() const override { return bar_ ? bar_->value() : 0.0f; }
    void SetValue(float value) override {
        if (Bar* bar = bar_.Get()) bar->SetValue(value);
    }
    float MaxValue() const override { return bar_ ? bar_->maxValue() : 0.0f; }
    void SetMaxValue(float value) override {
        if (Bar* bar = bar_.Get()) bar->SetMaxValue(value);
    }
    void SetSubValue(float subValue) override {
        if (Bar* bar = bar_.Get()) bar->SetSubValue(subValue);
    }

    // Set when wired: the HUD is built hidden, and the fighters read their bars before it shows.
    void Bind(Bar* bar) { bar_ = bar; }

  private:
    platform::ObjectRef<Bar> bar_;
};

}  // namespace QuorvaneFighter::Scripts::UI
