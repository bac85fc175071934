#pragma once
// The lucky spin, the victory's last step: a needle swings over a dial of gold multipliers; the
// player either takes the battle's base gold and gems, or stops the needle and watches a
// rewarded video for the gold times the multiplier under it. Either way "Main" loads again.
//
// Each victory pays once: the first choice turns both buttons off, and a second tap in the frame
// before the scene load (or during the load's two-second wait) pays nothing. A video closed
// without paying gives both choices back; the needle stays where it stopped.
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupVictory;

class SummarySpindle {
  public:
    static constexpr float kNoThanksDelay = 3.0f;
    static constexpr float kSwingSeconds = 2.0f;  // 0° to 180° and back
    static constexpr float kLoadDelay = 2.0f;

    SummarySpindle(PopupVictory& controller, platform::Transform& root);

    void Active();
    // The stop button: the needle stops and a video plays for the multiplied gold.
    void StopSpin();
    // The dial's multiplier under a needle angle (degrees about its forward axis, 0 to 360).
    static int GetMultiply(float angle);

    int GoldEarned() const { return _goldEarned; }
    int GemEarned() const { return _gemEarned; }
    bool Paid() const { return paid_; }

  private:
    void TakeBaseReward();
    void OnRewardedVideo();
    void WatchForUnpaidClose();
    void SetChoicesEnabled(bool enabled);
    float NeedleAngle() const;

    PopupVictory& _controller;
    platform::ObjectRef<platform::Transform> _root;
    platform::ObjectRef<platform::Transform> _needle;
    platform::ObjectRef<platform::ui::Text> _txtAmount;
    platform::ObjectRef<platform::ui::Text> _tmpCurrencyReward;
    platform::ObjectRef<platform::ui::Button> _btnNoThanks;
    platform::ObjectRef<platform::ui::Button> btnGetReward_;
    int _goldEarned = 0;
    int _gemEarned = 0;
    bool active_ = false;
    bool paid_ = false;
    bool videoShowing_ = false;
    BaseFeatures::AnimationPtr closeWatch_;
};

}  // namespace QuorvaneFighter::Scripts::UI
