#include "screens/elements/HoldControl.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace QuorvaneFighter::Scripts::UI {

void HoldControl::Awake() {
    image_ = gameObject().GetComponent<platform::ui::Image>();
}

void HoldControl::OnPointerDown(platform::ui::PointerEventData& e) {
    Press(e.pointerId);
}

void HoldControl::OnPointerUp(platform::ui::PointerEventData& e) {
    Release(e.pointerId);
}

bool HoldControl::Press(int source) {
    if (Held() || CoolingDown()) return false;
    pointer_ = source;
    onPress.Invoke();
    return true;
}

void HoldControl::Release(int source) {
    if (source != pointer_) return;
    pointer_ = kNoPointer;
    onRelease.Invoke();
}

// A hidden control never gets its finger's lift, so it forgets the hold (or no press would
// count after it comes back). It reports nothing: it may be going away with the whole scene,
// the fighter it would tell included.
void HoldControl::OnDisable() {
    pointer_ = kNoPointer;
}

void HoldControl::StartCooldown(float duration) {
    duration_ = duration;
    remaining_ = duration;
    if (duration <= 0.0f) {
        remaining_ = 0.0f;
        SetTouchable(true);
        return;
    }
    SetTouchable(false);
    if (platform::ui::Image* image = image_.Get()) image->SetFillAmount(0.0f);
}

void HoldControl::Update() {
    if (remaining_ <= 0.0f) return;
    remaining_ -= platform::Time::DeltaTime();
    if (platform::ui::Image* image = image_.Get())
        image->SetFillAmount(std::clamp(1.0f - remaining_ / duration_, 0.0f, 1.0f));
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        SetTouchable(true);
    }
}

void HoldControl::SetTouchable(bool value) {
    if (platform::ui::Image* image = image_.Get()) image->SetRaycastTarget(value);
}

}  // namespace QuorvaneFighter::Scripts::UI
