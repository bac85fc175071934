#pragma once
// The crowd: stick figures behind the ring, each with a state machine of the eight crowd moves
// (played by name, no triggers) and a quiet idle to start in. The fight's crowd controller plays
// them; figures face the ring and run along their own +z when the battle is won.
#include <memory>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ControllerDefinition.h"
#include "platform/core/GameObject.h"

namespace platform::anim {
class Animator;
}

namespace QuorvaneFighter::Content::Arenas {

struct CrowdFigure {
    platform::GameObject* figure = nullptr;
    platform::anim::Animator* animator = nullptr;
};

inline constexpr int kCrowdSize = 12;

// A "Crowd" object under `parent` with figures "Stickman_1" to "Stickman_12".
std::vector<CrowdFigure> BuildCrowd(platform::Transform* parent);

platform::anim::ControllerDefinition StickmanDefinition();
const std::shared_ptr<const platform::anim::AnimatorController>& StickmanController();

}  // namespace QuorvaneFighter::Content::Arenas
