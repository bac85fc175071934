#pragma once
// The player: two gloved hands in front of a first-person camera.
//
//   Player                              body Animator (its clips sway "ContainCamera/Body")
//     ContainCamera                     the rig the intro turns
//       TargetAttack                    the aim point, straight ahead
//       Body
//         Main Camera                   Camera, tag "MainCamera"
//         HandBehaviour                 hands Animator; the fight adds its hand controller here
//           HandLeft / HandRight        palm, four fingers, thumb, wrist cuff
//             ContainerBareHandLeft, ContainerSwordLeft, ContainerGunLeft (…Right)
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"

namespace platform::anim {
class Animator;
}
namespace platform::render {
class Camera;
}

namespace QuorvaneFighter::Content::Fighters {

struct PlayerRig {
    platform::GameObject* player = nullptr;
    platform::anim::Animator* body = nullptr;
    platform::Transform* containCamera = nullptr;
    platform::Transform* targetAttack = nullptr;
    platform::render::Camera* camera = nullptr;
    platform::GameObject* handBehaviour = nullptr;
    platform::anim::Animator* hands = nullptr;
    platform::Transform* containerBareHandLeft = nullptr;
    platform::Transform* containerBareHandRight = nullptr;
    platform::Transform* containerSwordLeft = nullptr;
    platform::Transform* containerSwordRight = nullptr;
    platform::Transform* containerGunLeft = nullptr;
    platform::Transform* containerGunRight = nullptr;
};

// The eye height the enemies' shots aim at.
inline constexpr float kPlayerEyeHeight = 1.9f;

PlayerRig BuildPlayerRig(platform::Transform* parent, glm::vec3 position);

}  // namespace QuorvaneFighter::Content::Fighters
