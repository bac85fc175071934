#pragma once
// The arena's share of a battle scene: the crowd behind the ring (under `crowdParent`), handed
// to the match as the figures its intro wakes and its victory sends running, and the hurt glitch
// on the player's camera (the one its GlitchFX sits on, else the first camera of the player's
// rig), handed to the player. The scene that builds the fight calls it once, after the match and
// the player exist.
#include <vector>

#include "content/arenas/Crowd.h"

class FastGlitch;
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
                           platform::Transform* crowdParent);

}  // namespace QuorvaneFighter::Content::Arenas
