#pragma once
// The desktop's stand-in for a rewarded video: a full-screen advertisement card on its own
// canvas above every other, with a countdown and a close button. While it shows, game time
// stands still (time scale 0) and the card counts on real time; closing puts the time scale
// back as it was. Closing before the countdown ends earns nothing.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::sdk {

class AdPlaceholderCard : public Component {
  public:
    // Above any canvas the game makes.
    static constexpr int kSortingOrder = 32000;

    struct Callbacks {
        std::function<void()> onRewarded;  // the countdown ran out
        std::function<void()> onClicked;   // the advertisement itself was tapped
        std::function<void()> onClosed;
    };

    // Builds the card in the running scene (it survives scene loads) and holds game time.
    static AdPlaceholderCard* Show(float seconds, Callbacks callbacks);

    // What the close button and a tap on the advertisement do.
    void Close();
    void Click();

    float Remaining() const { return remaining_; }
    bool RewardEarned() const { return earned_; }
    ui::Button& CloseButton() const { return *closeButton_.Get(); }
    ui::Button& AdvertisementButton() const { return *promoButton_.Get(); }
    const ui::Text& CountdownText() const { return *number_.Get(); }
    const ui::Text& StatusText() const { return *status_.Get(); }
    // The provider is going away: nobody is told anything any more.
    void Detach() { callbacks_ = {}; }

    void Update() override;

  protected:
    void OnDestroy() override;

  private:
    void Build();
    void Refresh();
    void ReleaseTime();

    float duration_ = 5.0f;
    float remaining_ = 5.0f;
    bool earned_ = false;
    bool closed_ = false;
    bool holdingTime_ = false;
    float savedTimeScale_ = 1.0f;
    int shownSeconds_ = -1;
    Callbacks callbacks_;
    ObjectRef<ui::Text> number_;
    ObjectRef<ui::Text> status_;
    ObjectRef<ui::Image> ring_;
    ObjectRef<ui::Image> closeImage_;
    ObjectRef<ui::Button> closeButton_;
    ObjectRef<ui::Button> promoButton_;
};

}  // namespace platform::sdk
