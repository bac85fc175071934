#pragma once
// A control that fires once when held long enough: the graphic shows Pressed while the finger
// is down, and OnLongPress is raised the first frame the hold exceeds HoldTime.
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace QuorvaneFighter::Scripts::Helpers {

class LongPressButton : public platform::Component,
                        public platform::ui::IPointerDownHandler,
                        public platform::ui::IPointerUpHandler {
  public:
    QF_COMPONENT_CLONE(LongPressButton)

    platform::ObjectRef<platform::ui::Graphic> targetGraphic;
    platform::Color Normal = platform::Color::White();
    platform::Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    float HoldTime = 1.0f;  // seconds of game time
    platform::ui::UiEvent<> OnLongPress;

    void OnPointerDown(platform::ui::PointerEventData& e) override;
    void OnPointerUp(platform::ui::PointerEventData& e) override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    bool IsPointerDown() const { return _isPointerDown; }

  protected:
    void OnEnable() override;
    // A press the button was switched off during is over: it must not fire once it is back.
    void OnDisable() override;

  private:
    void Paint(const platform::Color& c);

    bool _isPointerDown = false;
    float _time = 0.0f;
};

}  // namespace QuorvaneFighter::Scripts::Helpers
