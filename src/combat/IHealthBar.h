#pragma once
// A fighter's health as the HUD's bar holds it: the value is the health, the maximum the most it
// can be, and the trailing value the part of recent damage still shown.
namespace QuorvaneFighter::Scripts::Interfaces {

class IHealthBar {
  public:
    virtual ~IHealthBar() = default;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    virtual float MaxValue() const = 0;
    virtual void SetMaxValue(float value) = 0;
    virtual void SetSubValue(float subValue) = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
