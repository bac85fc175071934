#pragma once
// The contract of every panel and popup: opening is activating the object, which fades the panel
// in; closing is OnDeActive, which fades it out and then deactivates it.
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace QuorvaneFighter::Scripts::UI {

class BasePanel : public platform::Component {
  public:
    virtual void OnDeActive(float fadeOutDuration);
    virtual float FADE_IN_DURATION() const { return 0.5f; }
    virtual void FadeIn(std::function<void()> onCompleted) = 0;
    virtual void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) = 0;

    // Whether the panel takes touches now (false while it fades in or out).
    bool TakesTouches() const { return _group && _group->interactable(); }

  protected:
    void Awake() override;
    void OnEnable() override;

    platform::ui::CanvasGroup* _group = nullptr;

  private:
    // A fade that was cut short (a close during the fade-in) must not unblock or deactivate later.
    int fadeSerial_ = 0;
    void SetTouches(bool enabled);
};

}  // namespace QuorvaneFighter::Scripts::UI
