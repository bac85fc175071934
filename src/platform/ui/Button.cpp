/*
 * Invokes the click listeners, for pointer clicks and direct Press calls alike, behind one shared
 * check.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace platform::ui
