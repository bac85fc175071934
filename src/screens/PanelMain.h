#pragma once
// The home's top bar: gold and gem counters and the settings panel with the music and vibration
// switches. The counters follow the profile only while the bar is enabled, and catch up with
// what changed meanwhile each time it is enabled again.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelMain : public platform::Component {
  public:
    static constexpr int hashSettingFadeIn =
        platform::anim::Animator::StringToHash("SettingFadeIn");
    static constexpr int hashSettingFadeOut =
        platform::anim::Animator::StringToHash("SettingFadeOut");

    void SetGold(int value);
    void SetGem(int value);
    void SetMusicSetting(bool isEnable);
    void SetHapticSetting(bool isEnable);

    void SettingOnClick();
    void SettingOnClose();
    void MusicOnClick();
    void HapticOnClick();

    const platform::ui::Text* GoldText() const { return _txtGold; }
    const platform::ui::Text* GemText() const { return _txtGem; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Subscribe();
    void Unsubscribe();

    platform::Transform* _panelRoot = nullptr;
    platform::ui::Text* _txtGold = nullptr;
    platform::ui::Text* _txtGem = nullptr;
    platform::anim::Animator* _settingAnimator = nullptr;
    platform::ui::Button* _btnMusic = nullptr;
    platform::ui::Button* _btnHaptic = nullptr;

    platform::Subscription goldSubscription_;
    platform::Subscription gemSubscription_;
};

}  // namespace QuorvaneFighter::Scripts::UI
