#pragma once
// One fighting control of the battle HUD: a press and a release, each reported once, and the
// cooldown that keeps it from being pressed again. The control's image is the cooldown image:
// it takes no touches while cooling down and its radial fill rises from 0 to 1.
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace QuorvaneFighter::Scripts::UI {

class HoldControl : public platform::Component,
                    public platform::ui::IPointerDownHandler,
                    public platform::ui::IPointerUpHandler {
  public:
    QF_COMPONENT_CLONE(HoldControl)

    platform::ui::UiEvent<> onPress;
    platform::ui::UiEvent<> onRelease;

    // Starts a cooldown of `duration` seconds (scaled time), replacing one that runs: two
    // routines on one image would let the first switch touches back on too early.
    void StartCooldown(float duration);
    bool CoolingDown() const { return remaining_ > 0.0f; }
    float Remaining() const { return remaining_; }
    bool Held() const { return pointer_ != kNoPointer; }

    void OnPointerDown(platform::ui::PointerEventData& e) override;
    void OnPointerUp(platform::ui::PointerEventData& e) override;

    // A press from outside the touch system (a key), under the same rules as a finger: one
    // holder at a time, none while cooling down. `source` must not be a finger id.
    bool Press(int source);
    // Ends the hold of `source`; another holder's is left alone.
    void Release(int source);

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    static constexpr int kNoPointer = -1;
    void SetTouchable(bool value);

    platform::ObjectRef<platform::ui::Image> image_;
    // The finger that pressed: a second finger on the same control neither presses again nor
    // releases the first one's hold.
    int pointer_ = kNoPointer;
    float duration_ = 0.0f;
    float remaining_ = 0.0f;
};

}  // namespace QuorvaneFighter::Scripts::UI
