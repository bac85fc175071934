#pragma once
// Plays one battle of the test arena with the game's own bot (it uses the player's input entry
// points only). A battle ends with its result, or as stuck after `kMaxSeconds` of game time.
#include <cstdint>

#include "combat/autoplay/BattleBot.h"
#include "combat/support/TestArena.h"

namespace qf::test {

struct BattleOutcome {
    bool won = false;
    bool lost = false;
    bool stuck = false;
    int frames = 0;
    std::uint64_t hash = 0;  // of every frame's fighters' state
};

class BattleBot {
  public:
    static constexpr float kMaxSeconds = 600.0f;

    BattleBot(HeadlessWorld& world, TestArena& arena) : world_(world), arena_(arena) {}

    BattleOutcome Play() {
        using Result = TestArena::GameplayController::BattleResult;
        BattleOutcome out;
        arena_.StartBattle();
        QuorvaneFighter::Scripts::Gameplay::Autoplay::BattleBot bot(*arena_.player, *arena_.enemy,
                                                                    *arena_.match);
        const int maxFrames = static_cast<int>(kMaxSeconds / world_.Step());
        for (; out.frames < maxFrames; ++out.frames) {
            bot.Act();
            world_.StepFrames(1);
            bot.MixState(out.hash);
            if (arena_.match->Result() == Result::Victory && arena_.screens.victory > 0) break;
            if (arena_.screens.gameOver > 0) break;
        }
        out.won = arena_.screens.victory > 0;
        out.lost = arena_.screens.gameOver > 0;
        out.stuck = !out.won && !out.lost;
        return out;
    }

  private:
    HeadlessWorld& world_;
    TestArena& arena_;
};

}  // namespace qf::test
