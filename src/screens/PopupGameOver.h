#pragma once
// The defeat popup: a revive for a rewarded video, offered for five seconds on a clock and a
// pulsing count; the no-thanks button appears after three. When the count runs out, or the
// player declines, "Main" loads again.
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelGameplay;

class PopupGameOver {
  public:
    static constexpr float kNoThanksDelay = 3.0f;
    static constexpr float kClockSeconds = 5.0f;
    static constexpr int kCountFrom = 5;
    static constexpr float kCountSeenCycles = 0.25f;
    static constexpr float kCountSeconds = 4.75f;
    static constexpr int kPulseLoops = 5;

    PopupGameOver(PanelGameplay& controller, platform::Transform& panel);

    void Active();
    void ReviveOnClick();
    // Every frame of the panel: holds the countdown while the revive video is on screen and lets
    // it go on when the video closed without paying.
    void Tick();

    bool VideoShowing() const { return videoShowing_; }
    platform::GameObject* Panel() const { return _panel.Get(); }

  private:
    void OnRevived();
    void HoldCountdown(bool hold);
    void StopCountdown();

    PanelGameplay& _controller;
    platform::ObjectRef<platform::GameObject> _panel;
    platform::ObjectRef<platform::ui::Text> _txtCount;
    platform::ObjectRef<platform::ui::Image> _imgFill;
    platform::ObjectRef<platform::ui::Button> _btnRevive;
    platform::ObjectRef<platform::ui::Button> _btnNoThanks;

    // The countdown's parts, paused together while a video shows.
    BaseFeatures::AnimationPtr noThanksTimer_, clock_, count_, pulse_;
    bool videoShowing_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
