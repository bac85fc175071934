#pragma once
// The rating prompt: one to five stars (five lit when it opens); four or five send the player to
// the game's store page. Any submission stops the prompt for good.
#include <array>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupRateUs : public BasePanel {
  public:
    static constexpr int kStars = 5;
    static constexpr const char* IS_RATED = "pref_is_rated";

    static bool IsRated();

    // A star was tapped: `value` 0 to 4 for stars 1 to 5.
    void StartOnClick(int value);
    void SubmitOnClick();
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    int StarRated() const { return _starRated; }
    std::array<platform::ObjectRef<platform::GameObject>, kStars> ActivateStars;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void ShowStars(int litCount);

    platform::Transform* _container = nullptr;
    int _starRated = kStars;
    // Submit hides at once; the fade-out's own close must not run on top of that.
    bool submitting_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
