/*
 * Picks the animation keys for a punch: the hand's key depends on which fist strikes, while the
 * player's attack key does not change with the side.
 */
#include "combat/weapons/PunchController.h"

#include "combat/AnimationHashs.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

using Definition::AnimationHashs::HashKeyHand;
using Definition::AnimationHashs::HashKeyPlayer;

int PunchController::GetHashKeyHand() const {
    switch (Side()) {
        case HandSide::RIGHT:
            return HashKeyHand::PunchRight;
        case HandSide::LEFT:
            return HashKeyHand::PunchLeft;
        default:
            // Reached while the side is still unset, as it is on a new weapon until SetSide is
            // called.
            return -1;
    }
}

int PunchController::GetHashKeyPlayer() const {
    return HashKeyPlayer::Attack;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
