/*
 * Picks the animation keys for a melee attack: the hand's key follows the side that holds the
 * weapon, while the player's key is the same for both sides.
 */
#include "combat/weapons/MeleeController.h"

#include "combat/AnimationHashs.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

using Definition::AnimationHashs::HashKeyHand;
using Definition::AnimationHashs::HashKeyPlayer;

int MeleeController::GetHashKeyHand() const {
    switch (Side()) {
        case HandSide::RIGHT:
            return HashKeyHand::MeleeRight;
        case HandSide::LEFT:
            return HashKeyHand::MeleeLeft;
        default:
            // Without a hand there is no animation to name, so callers must check for -1 before
            // using the key.
            return -1;
    }
}

int MeleeController::GetHashKeyPlayer() const {
    return HashKeyPlayer::Attack;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
