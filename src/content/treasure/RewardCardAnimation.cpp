/*
 * Builds the controller that animates a reward card, once on the first call, and hands the same
 * one to later callers. Show wraps scale keys into a one-shot clip with its closing event, and
 * Definition times those keys as fractions of kRewardCardShowSeconds. The card and its glow sit on
 * separate layers, so the glow loops whatever state the card is in.
 */
#include "content/treasure/RewardCardAnimation.h"

#include <utility>
#include <vector>

#include "platform/anim/ControllerDefinition.h"

namespace QuorvaneFighter::Content {

namespace {

using namespace platform::anim;

Key Size(float time, float x, float y) {
    return {time, {x, y, 1}};
}

Channel CardScale(std::vector<Key> keys) {
    return {.path = "Card",
            .property = Property::LocalScale,
            .keys = std::move(keys),
            .interpolation = Interpolation::Curve};
}

// The event shares its time with the last scale key, so "Done" comes when the card has reached
// full size.
Clip Show(const char* name, std::vector<Key> scale) {
    return {.name = name,
            .length = kRewardCardShowSeconds,
            .channels = {CardScale(std::move(scale))},
            .events = {{kRewardCardShowSeconds, "Done", 0}}};
}

ControllerDefinition Definition() {
    const float t = kRewardCardShowSeconds;
    // Overshoots, then settles: with 0.6 s the scale is 1.12 at 0.33 s, 0.97 at 0.48 s and 1 at
    // the end.
    const Clip crate = Show("ShowRewardCrate", {Size(0, 0.1f, 0.1f), Size(0.55f * t, 1.12f, 1.12f),
                                                Size(0.8f * t, 0.97f, 0.97f), Size(t, 1, 1)});
    const Clip lootBox =
        Show("ShowRewardLootBox", {Size(0, 0.05f, 0.3f), Size(0.4f * t, 0.8f, 1.25f),
                                   Size(0.65f * t, 1.12f, 0.92f), Size(t, 1, 1)});
    // One key at full size, equal to the last key of both show clips; this clip carries no event.
    const Clip done{.name = "RewardDone", .length = 0.1f, .channels = {CardScale({Size(0, 1, 1)})}};
    // The first and last keys are equal, so the loop has no jump.
    const Clip breathe{
        .name = "GlowBreathing",
        .length = 2.0f,
        .loop = true,
        .channels = {{.path = "Card/Glow",
                      .property = Property::LocalScale,
                      .keys = {Size(0, 1, 1), Size(1.0f, 1.1f, 1.1f), Size(2.0f, 1, 1)},
                      .interpolation = Interpolation::Curve}}};
    return {.name = "RewardCard",
            .layers = {{.defaultState = "RewardDone",
                        .states = {{.name = "ShowRewardCrate", .clip = crate},
                                   {.name = "ShowRewardLootBox", .clip = lootBox},
                                   {.name = "RewardDone", .clip = done}}},
                       {.name = "Glow", .states = {{.name = "GlowBreathing", .clip = breathe}}}}};
}

}  // namespace

std::shared_ptr<const AnimatorController> RewardCardController() {
    static const auto controller = AnimatorController::Build(Definition());
    return controller;
}

}  // namespace QuorvaneFighter::Content
