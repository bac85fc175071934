#pragma once
// A button that reacts only to a press held longer than its hold time: the hidden way into the
// test panel. It counts game time, so a paused game never fires it.
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace QuorvaneFighter::Scripts::Helpers {

class LongPressButton : public platform::Component,
                        public platform::ui::IPointerDownHandler,
                        public platform::ui::IPointerUpHandler {
  public:
    platform::ObjectRef<platform::ui::Graphic> targetGraphic;
    platform::Color Normal = platform::Color::White();
    platform::Color Pressed{0.78f, 0.78f, 0.78f, 1};
    float HoldTime = 1.0f;
    platform::Event<> OnLongPress;

    void OnPointerDown(platform::ui::PointerEventData& e) override;
    void OnPointerUp(platform::ui::PointerEventData& e) override;

    bool IsPointerDown() const { return _isPointerDown; }

  protected:
    void OnEnable() override;
    // A press the button was switched off during is over: it must not fire once it is back.
    void OnDisable() override;
    void Update() override;

  private:
    void Paint(const platform::Color& colour);

    bool _isPointerDown = false;
    float _time = 0;
};

}  // namespace QuorvaneFighter::Scripts::Helpers
