#pragma once
// Plays one battle of the test arena through the player's input entry points only: it guards
// in the enemy's vulnerable window, dodges some strikes, and winds up and releases attacks with
// both hands as their controls come back. A battle ends with its result, or as stuck after
// `kMaxSeconds` of game time.
#include <cstdint>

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
        const int maxFrames = static_cast<int>(kMaxSeconds / world_.Step());
        for (; out.frames < maxFrames; ++out.frames) {
            Act();
            world_.StepFrames(1);
            Mix(out.hash);
            if (arena_.match->Result() == Result::Victory && arena_.screens.victory > 0) break;
            if (arena_.screens.gameOver > 0) break;
        }
        out.won = arena_.screens.victory > 0;
        out.lost = arena_.screens.gameOver > 0;
        out.stuck = !out.won && !out.lost;
        return out;
    }

  private:
    using StatePlayer = QuorvaneFighter::Scripts::Definition::Enums::StatePlayer;
    using StateEnemy = QuorvaneFighter::Scripts::Definition::Enums::StateEnemy;

    void Act() {
        auto& p = *arena_.player;
        auto& e = *arena_.enemy;
        if (p.State() == StatePlayer::DEAD || arena_.match->IsBattleOver()) return;
        ++tick_;
        if (holding_ != 0) {
            if (--holdFrames_ <= 0) {
                holding_ == 1 ? p.OnReleaseHandLeft() : p.OnReleaseHandRight();
                holding_ = 0;
            }
            return;
        }
        if (e.IsWeakest() && arena_.icDefense->RaycastTarget()) {
            p.OnDefense();
            return;
        }
        const std::string enemyState = arena_.enemy->StateMachine()->CurrentStateName(0);
        if (enemyState.starts_with("Attack") && tick_ % 3 == 0) {
            if (arena_.icDodgeLeft->RaycastTarget()) {
                p.OnDodgeLeft();
                return;
            }
        }
        if (p.State() == StatePlayer::HOLDING_ATTACK || p.State() == StatePlayer::DODGE) return;
        const bool leftReady = arena_.icAttackLeft->RaycastTarget();
        const bool rightReady = arena_.icAttackRight->RaycastTarget();
        if (!leftReady && !rightReady) return;
        const bool useLeft = leftReady && (!rightReady || tick_ % 2 == 0);
        useLeft ? p.OnHoldHandLeft() : p.OnHoldHandRight();
        holding_ = useLeft ? 1 : 2;
        holdFrames_ = 12 + static_cast<int>(tick_ % 7);
    }

    void Mix(std::uint64_t& h) const {
        const auto add = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        add(static_cast<std::uint64_t>(arena_.playerBar.value * 1000.0f));
        add(static_cast<std::uint64_t>(arena_.enemyBar.value * 1000.0f));
        add(static_cast<std::uint64_t>(arena_.player->State()));
        add(static_cast<std::uint64_t>(arena_.enemy->State()));
        add(static_cast<std::uint64_t>(arena_.enemy->CooldownAttack() * 1000.0f));
    }

    HeadlessWorld& world_;
    TestArena& arena_;
    std::uint64_t tick_ = 0;
    int holding_ = 0;
    int holdFrames_ = 0;
};

}  // namespace qf::test
