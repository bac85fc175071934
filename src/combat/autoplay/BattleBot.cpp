/*
 * Plays the fight one decision per frame through the player's input interface. Act works down a
 * fixed order in which the first match ends the frame: finish a running hold, guard, dodge, wait
 * out the player's own action, then wind up an attack. The tick counter supplies the variety, and
 * MixState folds both fighters' state into a running hash.
 */
#include "combat/autoplay/BattleBot.h"

#include <string>

namespace QuorvaneFighter::Scripts::Gameplay::Autoplay {

using StatePlayer = Definition::Enums::StatePlayer;

bool BattleBot::Ready(const platform::ui::Image* control) {
    return control && control->RaycastTarget();
}

void BattleBot::Act() {
    Interfaces::IPlayerInput& input = player_;
    if (player_.State() == StatePlayer::DEAD || match_.IsBattleOver()) return;
    ++tick_;
    if (holding_ != 0) {
        // A hold blocks guard and dodge until it runs out; set to 12, it is released on the
        // twelfth call after the wind-up.
        if (--holdFrames_ <= 0) {
            holding_ == 1 ? input.OnReleaseHandLeft() : input.OnReleaseHandRight();
            holding_ = 0;
        }
        return;
    }
    if (enemy_.IsWeakest() && Ready(player_.IcCooldownDefense)) {
        input.OnDefense();
        return;
    }
    const platform::anim::Animator* machine = enemy_.StateMachine();
    const std::string enemyState = machine ? machine->CurrentStateName(0) : std::string();
    if (enemyState.starts_with("Attack") && tick_ % 3 == 0 && Ready(player_.IcCooldownDodgeLeft)) {
        input.OnDodgeLeft();
        return;
    }
    if (player_.State() == StatePlayer::HOLDING_ATTACK || player_.State() == StatePlayer::DODGE)
        return;
    const bool leftReady = Ready(player_.IcCooldownAttackLeft);
    const bool rightReady = Ready(player_.IcCooldownAttackRight);
    if (!leftReady && !rightReady) return;
    // With both hands ready, even ticks take the left and odd ticks the right; otherwise the one
    // ready hand is used.
    const bool useLeft = leftReady && (!rightReady || tick_ % 2 == 0);
    useLeft ? input.OnHoldHandLeft() : input.OnHoldHandRight();
    holding_ = useLeft ? 1 : 2;
    // Gives 12 to 18 frames: tick 20 makes 12 + 6 = 18.
    holdFrames_ = 12 + static_cast<int>(tick_ % 7);
}

void BattleBot::MixState(std::uint64_t& h) const {
    const auto add = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    const auto health = [](const Interfaces::IHealthBar* bar) {
        return static_cast<std::uint64_t>(
            static_cast<std::int64_t>((bar ? bar->Value() : 0.0f) * 1000.0f));
    };
    add(health(player_.PlayerHealthBar));
    add(health(enemy_.EnemyHealthBar));
    add(static_cast<std::uint64_t>(player_.State()));
    add(static_cast<std::uint64_t>(enemy_.State()));
    // The cooldown can end a frame below zero, and converting a negative float straight to an
    // unsigned type is undefined, hence the signed step.
    add(static_cast<std::uint64_t>(static_cast<std::int64_t>(enemy_.CooldownAttack() * 1000.0f)));
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Autoplay
