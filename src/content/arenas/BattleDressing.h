#pragma once
// The arena's share of a battle scene: the crowd behind the ring, handed to the match as the
// figures its intro wakes and its victory sends running, and the hurt glitch on the player's
// camera, handed to the player. The scene that builds the fight calls it once, after the match,
// the player and the camera exist.
#include <vector>

#include "content/arenas/Crowd.h"

class FastGlitch;
namespace platform::render {
class Camera;
}
namespace QuorvaneFighter::Scripts::Gameplay {
class GameplayController;
class PlayerController;
}  // namespace QuorvaneFighter::Scripts::Gameplay

namespace QuorvaneFighter::Content::Arenas {

struct BattleDressing {
    std::vector<CrowdFigure> crowd;
    FastGlitch* glitch = nullptr;
};

BattleDressing DressBattle(Scripts::Gameplay::GameplayController& match,
                           Scripts::Gameplay::PlayerController& player,
                           platform::render::Camera& camera);

}  // namespace QuorvaneFighter::Content::Arenas
