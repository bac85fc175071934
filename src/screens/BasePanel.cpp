#include "screens/BasePanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace QuorvaneFighter::Scripts::UI {

void BasePanel::Awake() {
    _group = gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (!_group) _group = gameObject().AddComponent<platform::ui::CanvasGroup>();
}

// A fading panel keeps blocking raycasts: it swallows the touches instead of letting them reach
// a button under it.
void BasePanel::SetTouches(bool enabled) {
    _group->SetInteractable(enabled);
    _group->SetBlocksRaycasts(true);
}

void BasePanel::OnEnable() {
    SetTouches(false);
    const int serial = ++fadeSerial_;
    platform::ObjectRef<BasePanel> self(this);
    FadeIn([self, serial] {
        if (!self || self->fadeSerial_ != serial) return;
        self->SetTouches(true);
    });
}

void BasePanel::OnDeActive(float fadeOutDuration) {
    SetTouches(false);
    const int serial = ++fadeSerial_;
    platform::ObjectRef<BasePanel> self(this);
    FadeOut(fadeOutDuration, [self, serial] {
        if (!self || self->fadeSerial_ != serial) return;
        self->gameObject().SetActive(false);
    });
}

}  // namespace QuorvaneFighter::Scripts::UI
