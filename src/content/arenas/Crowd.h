#pragma once
// The crowd: stick figures behind the ring, each with a state machine of the eight crowd moves
// (played by name, no triggers), a cheering idle to start in and the controller the fight calls.
// The "Crowd" object is turned to face the ring, so a figure's own +z (identity rotation) runs
// toward the fight and its -z away from it.
#include <memory>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ControllerDefinition.h"
#include "platform/core/GameObject.h"

namespace platform::anim {
class Animator;
}

namespace QuorvaneFighter::Scripts::Gameplay {
class StickmanController;
}

namespace QuorvaneFighter::Content::Arenas {

struct CrowdFigure {
    platform::GameObject* figure = nullptr;
    platform::anim::Animator* animator = nullptr;
    Scripts::Gameplay::StickmanController* controller = nullptr;
};

inline constexpr int kCrowdSize = 12;

// A "Crowd" object under `parent` with figures "Stickman_1" to "Stickman_12".
std::vector<CrowdFigure> BuildCrowd(platform::Transform* parent);

platform::anim::ControllerDefinition StickmanDefinition();
const std::shared_ptr<const platform::anim::AnimatorController>& StickmanAnimatorController();

}  // namespace QuorvaneFighter::Content::Arenas
