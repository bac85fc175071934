/*
 * Works out a widget's tint in each LateUpdate from its current state, with disabled winning over
 * pressed and pressed over normal. The pointer handlers just record the press, so its colour shows
 * at the next LateUpdate.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            if (!g->interactable()) return false;
            // This group's own flag has already counted; only the groups above it are skipped.
            if (g->ignoreParentGroups()) break;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without testing IsInteractable, so a widget disabled while held does not stay
    // pressed.
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) {
        g->SetTint(Color::White());
    }
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    const Color& c = !IsInteractable() ? colors.disabledColor
                     : pressed_        ? colors.pressedColor
                                       : colors.normalColor;
    const float m = colors.colorMultiplier;
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a});
}

}  // namespace platform::ui
