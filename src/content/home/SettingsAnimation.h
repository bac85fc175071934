#pragma once
// The settings panel's state machine: hidden by default, "SettingFadeIn" pops the window in over
// the dimmed screen, "SettingFadeOut" shrinks it away and hides the panel again. The animator
// sits on "PanelSetting" and moves its child "Content" (the dim and the window "Container").
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace QuorvaneFighter::Content {

inline constexpr float kSettingFadeInSeconds = 0.3f;
inline constexpr float kSettingFadeOutSeconds = 0.2f;

std::shared_ptr<const platform::anim::AnimatorController> SettingsPanelController();

}  // namespace QuorvaneFighter::Content
