/*
 * Describes the settings panel's animation as data and builds it into a controller. Three states
 * each play one clip. The definition lists no transitions, so a change of state has to be asked
 * for by name.
 */
#include "content/home/SettingsAnimation.h"

#include "platform/anim/ControllerDefinition.h"

namespace QuorvaneFighter::Content {

namespace {

using namespace platform::anim;

// Stepped because active is on or off: a key's value holds until the next key.
Channel Shown(std::vector<Key> keys) {
    return {.path = "Content",
            .property = Property::Active,
            .keys = std::move(keys),
            .interpolation = Interpolation::Step};
}

Channel WindowScale(std::vector<Key> keys) {
    return {.path = "Content/Container",
            .property = Property::LocalScale,
            .keys = std::move(keys),
            .interpolation = Interpolation::Curve};
}

ControllerDefinition Definition() {
    const Clip hidden{.name = "SettingHidden", .channels = {Shown({{0, {0}}})}};
    // The window overshoots: from 0.6 it reaches 1.08 at 0.6 * 0.3 = 0.18 s and settles at 1 by
    // 0.3 s.
    const Clip fadeIn{
        .name = "SettingFadeIn",
        .length = kSettingFadeInSeconds,
        .channels = {Shown({{0, {1}}}),
                     WindowScale({{0, {0.6f, 0.6f, 0.6f}},
                                  {0.6f * kSettingFadeInSeconds, {1.08f, 1.08f, 1.08f}},
                                  {kSettingFadeInSeconds, {1, 1, 1}}})}};
    // The content stays active until the last key at 0.2 s; switched off sooner, the shrinking
    // would not be seen.
    const Clip fadeOut{
        .name = "SettingFadeOut",
        .length = kSettingFadeOutSeconds,
        .channels = {Shown({{0, {1}}, {kSettingFadeOutSeconds, {0}}}),
                     WindowScale({{0, {1, 1, 1}}, {kSettingFadeOutSeconds, {0.6f, 0.6f, 0.6f}}})}};
    return {.name = "PanelSetting",
            .layers = {{.defaultState = "SettingHidden",
                        .states = {{.name = "SettingHidden", .clip = hidden},
                                   {.name = "SettingFadeIn", .clip = fadeIn},
                                   {.name = "SettingFadeOut", .clip = fadeOut}}}}};
}

}  // namespace

std::shared_ptr<const AnimatorController> SettingsPanelController() {
    // Built on the first call; later calls return the same controller.
    static const auto controller = AnimatorController::Build(Definition());
    return controller;
}

}  // namespace QuorvaneFighter::Content
