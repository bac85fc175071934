#pragma once
// Builds one of the ten enemies: a holder object (inactive until its battle, as the scene wants
// it) with the enemy under it and the "Ki aura FX" beside it:
//
//   Enemy_<NAME>                     holder, placed in the arena, turned to face the player
//     <NAME>                         Animator; the fight adds its controller components here
//       Main/Root_M/...              the skeleton, shapes and hurt colliders on the bones
//       .../Elbow_R/FirePoint        where shots leave (every enemy has one)
//     Ki aura FX                     ParticleSystem, not playing
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"

namespace platform::anim {
class Animator;
}
namespace platform::render {
class ParticleSystem;
}

namespace QuorvaneFighter::Content::Fighters {

struct EnemyRig {
    platform::GameObject* holder = nullptr;
    platform::GameObject* enemy = nullptr;
    platform::anim::Animator* animator = nullptr;
    platform::Transform* root = nullptr;       // "Main/Root_M"
    platform::Transform* firePoint = nullptr;  // "FirePoint", in the shooting hand
    platform::render::ParticleSystem* aura = nullptr;
};

// `index` into EnemyLooks() (0 to 9); the holder is left active.
EnemyRig BuildEnemy(int index, platform::Transform* parent, glm::vec3 position);

}  // namespace QuorvaneFighter::Content::Fighters
