#pragma once
// The player's two state machines: the hands' (on HandBehaviour: the strikes, shots, guard,
// dodges and the flinch, with the events the fight listens to) and the body's (on the player:
// it only sways the view, and tips it to the floor on death).
#include <memory>

#include <glm/vec3.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ControllerDefinition.h"

namespace QuorvaneFighter::Content::Fighters {

struct HandPose {
    glm::vec3 position{0};
    glm::vec3 rotation{0};
};
struct RigPoses {
    HandPose left;
    HandPose right;
};
RigPoses HandRestPose();

platform::anim::ControllerDefinition HandsDefinition();
platform::anim::ControllerDefinition BodyDefinition();
const std::shared_ptr<const platform::anim::AnimatorController>& HandsController();
const std::shared_ptr<const platform::anim::AnimatorController>& BodyController();

// The wind-up's end in the strike clips (where "OnHoldingHand" freezes a held attack) and the
// strike ("MakeDamage"), in seconds; the body's clips keep the same beat.
inline constexpr float kHoldTime = 0.18f;
inline constexpr float kStrikeTime = 0.27f;

}  // namespace QuorvaneFighter::Content::Fighters
