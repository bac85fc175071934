#pragma once
// The reward card's state machine. "ShowRewardCrate" pops the card up out of the crate,
// "ShowRewardLootBox" springs it out of the chest with a stretch; both end with the event "Done"
// (AnimationEventCallback), after which the screen takes the next tap. "RewardDone" is the end
// pose at once. A second layer makes the glow behind the card breathe for as long as it shows.
// The animator sits on the card's root and moves its children "Card" and "Card/Glow".
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace QuorvaneFighter::Content {

inline constexpr float kRewardCardShowSeconds = 0.6f;

std::shared_ptr<const platform::anim::AnimatorController> RewardCardController();

}  // namespace QuorvaneFighter::Content
