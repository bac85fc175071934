#pragma once
// The settings panel's two states, "SettingFadeIn" and "SettingFadeOut": the panel pops in over a
// dimmed screen and shrinks away, then hides so the home takes touches again. Played from the
// start each time, as an animator state would be.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace QuorvaneFighter::Scripts::UI {

class SettingsMotion : public platform::Component {
  public:
    static constexpr float kDuration = 0.25f;

    // Plays the named state from its start; an unknown name is logged and changes nothing.
    void Play(std::string_view state);
    bool IsShown() const { return shown_; }

  protected:
    void Awake() override;

  private:
    void FadeIn();
    void FadeOut();

    platform::ui::CanvasGroup* group_ = nullptr;
    platform::Transform* window_ = nullptr;
    bool shown_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
