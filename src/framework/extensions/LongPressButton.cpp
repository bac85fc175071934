/*
 * Times a press by polling. Pointer down stores the game time and sets a flag, and Update compares
 * the elapsed time each frame while that flag is set. Release, disabling or firing clears it, so
 * one press fires at most once.
 */
#include "framework/extensions/LongPressButton.h"

#include "platform/core/Time.h"

namespace QuorvaneFighter::Scripts::Helpers {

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

void LongPressButton::Update() {
    if (!_isPointerDown) return;
    if (platform::Time::GameTime() - _time > HoldTime) {
        // Cleared first, so a handler that disables the button does not see a press still timing.
        _isPointerDown = false;
        // The graphic keeps the Pressed colour after firing, until the pointer is released or the
        // button is disabled.
        OnLongPress.Invoke();
    }
}

void LongPressButton::RemapReferences(const platform::CloneMap& map) {
    // Points a cloned button at the graphic the clone map gives, so that it does not tint the
    // template's.
    targetGraphic = map.Map(targetGraphic);
}

void LongPressButton::Paint(const platform::Color& c) {
    if (platform::ui::Graphic* g = targetGraphic.Get()) g->SetColor(c);
}

}  // namespace QuorvaneFighter::Scripts::Helpers
