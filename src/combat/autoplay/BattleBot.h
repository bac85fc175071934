#pragma once
// A player for the fight that uses only the player's input entry points, the way the HUD does:
// it guards in the enemy's vulnerable window, dodges some of its strikes, and winds up and
// releases attacks with both hands as their controls come back. It reads what a player sees:
// the fighters' states and which controls are ready (their cooldown images take touches). Its
// choices depend on nothing but the frames it has seen, so a seeded run replays exactly.
#include <cstdint>

#include "combat/GameplayController.h"
#include "combat/PlayerController.h"
#include "combat/enemy/EnemyController.h"

namespace QuorvaneFighter::Scripts::Gameplay::Autoplay {

class BattleBot {
  public:
    BattleBot(PlayerController& player, EnemyController& enemy, const GameplayController& match)
        : player_(player), enemy_(enemy), match_(match) {}

    // One decision; call once a frame, before the frame runs.
    void Act();
    // Mixes this frame's state of both fighters into `hash` (FNV-1a steps).
    void MixState(std::uint64_t& hash) const;

  private:
    static bool Ready(const platform::ui::Image* control);

    PlayerController& player_;
    EnemyController& enemy_;
    const GameplayController& match_;
    std::uint64_t tick_ = 0;
    int holding_ = 0;  // 1 left, 2 right
    int holdFrames_ = 0;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay::Autoplay
