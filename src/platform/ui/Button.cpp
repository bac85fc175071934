#include "platform/ui/Button.h"

namespace platform::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !interactable_) return;
    onClick.Invoke();
}

}  // namespace platform::ui
