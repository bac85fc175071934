#pragma once
// The fight's half of "Main": the match controller, the arena rotation with the three arenas,
// the crowd, the ten enemies (each holder inactive until its battle) and the player's rig with
// both hands on the camera, the weapon and shot templates behind them. Everything fight-only
// sits under "Arena", built hidden: the home shows its own stage until the intro turns to the
// ring. The camera rig is the player's, so the home framings move the same camera the intro
// turns.
#include <vector>

#include "combat/GameplayController.h"
#include "combat/MapHolder.h"
#include "combat/PlayerController.h"
#include "combat/enemy/EnemyController.h"
#include "content/arenas/Crowd.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace QuorvaneFighter::Scenes {

struct ArenaHalf {
    Scripts::Gameplay::GameplayController* match = nullptr;
    Scripts::Gameplay::MapHolder* maps = nullptr;
    Scripts::Gameplay::PlayerController* player = nullptr;
    std::vector<Scripts::Gameplay::EnemyController*> enemies;
    std::vector<Content::Arenas::CrowdFigure> crowd;
    platform::GameObject* arena = nullptr;  // hidden on the home screen
    platform::Transform* cameraRig = nullptr;
    platform::Transform* aimPoint = nullptr;  // "ContainCamera/TargetAttack"
    platform::render::Camera* camera = nullptr;
};

// Where the player stands: its camera rig rests 0.1 above this, at the fighters' eye height.
inline constexpr glm::vec3 kPlayerPosition{0.0f, 1.8f, 0.0f};
inline constexpr glm::vec3 kEnemyPosition{0.0f, 0.0f, 3.2f};
// The aim point in the camera rig: straight ahead, down onto the enemy's head.
inline constexpr glm::vec3 kRestAim{0.0f, -0.5f, 3.2f};

// Builds the half; the HUD's references are set later by `WireBattle`.
ArenaHalf BuildArenaHalf();

}  // namespace QuorvaneFighter::Scenes
