/*
 * Picks the animation keys for a sword: the hand's key depends on the side that holds it, while
 * the player plays the same attack key for either side.
 */
#include "combat/weapons/SwordController.h"

#include "combat/AnimationHashs.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

using Definition::AnimationHashs::HashKeyHand;
using Definition::AnimationHashs::HashKeyPlayer;

int SwordController::GetHashKeyHand() const {
    switch (Side()) {
        case HandSide::RIGHT:
            return HashKeyHand::SwordRight;
        case HandSide::LEFT:
            return HashKeyHand::SwordLeft;
        default:
            // A sword in neither hand has no hand animation, so the result must be checked before
            // it is used.
            return -1;
    }
}

int SwordController::GetHashKeyPlayer() const {
    return HashKeyPlayer::Attack;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
