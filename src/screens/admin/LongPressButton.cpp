/*
 * A press stores its start time and sets a flag, and the update compares the elapsed game time
 * with the hold time each frame. Releasing or disabling clears the flag, so a shorter press does
 * nothing.
 */
#include "screens/admin/LongPressButton.h"

#include "platform/core/Time.h"

namespace QuorvaneFighter::Scripts::Helpers {

void LongPressButton::Paint(const platform::Color& colour) {
    if (platform::ui::Graphic* g = targetGraphic.Get()) g->SetColor(colour);
}

void LongPressButton::OnEnable() {
    Paint(Normal);
}

void LongPressButton::OnDisable() {
    _isPointerDown = false;
    Paint(Normal);
}

void LongPressButton::OnPointerDown(platform::ui::PointerEventData&) {
    _time = platform::Time::GameTime();
    _isPointerDown = true;
    Paint(Pressed);
}

void LongPressButton::OnPointerUp(platform::ui::PointerEventData&) {
    _isPointerDown = false;
    Paint(Normal);
}

// The graphic stays pressed after firing until the finger lifts.
void LongPressButton::Update() {
    if (!_isPointerDown || platform::Time::GameTime() - _time <= HoldTime) return;
    // Cleared before the event is raised, so one press fires once.
    _isPointerDown = false;
    OnLongPress.Invoke();
}

}  // namespace QuorvaneFighter::Scripts::Helpers
