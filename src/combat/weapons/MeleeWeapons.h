#pragma once
// The melee family: the bare fist, a generic melee weapon and a sword strike the same way (a box
// swept from the camera) and differ in the hand animations they play.
#include "combat/AnimationHashs.h"
#include "combat/weapons/MeleeStrike.h"
#include "combat/weapons/WeaponController.h"

namespace QuorvaneFighter::Scripts::Gameplay::Weapons {

template <int HandRight, int HandLeft>
class MeleeWeapon final : public WeaponController, public MeleeStrike {
  public:
    MeleeWeapon() = default;
    MeleeWeapon(const MeleeWeapon&) = default;
    QF_COMPONENT_CLONE(MeleeWeapon)

    void StartMuzzle() override {}
    void StopMuzzle() override {}
    void TurnOffMuzzle() override {}
    int GetHashKeyHand() const override {
        switch (Side()) {
            case HandSide::RIGHT:
                return HandRight;
            case HandSide::LEFT:
                return HandLeft;
            default:
                return -1;
        }
    }
    int GetHashKeyPlayer() const override {
        return Definition::AnimationHashs::HashKeyPlayer::Attack;
    }
    void OnDamageable() override { Strike(*this); }
    void RemapReferences(const platform::CloneMap& map) override { RemapStrike(map); }

  protected:
    void Awake() override { TakeCamera(); }
};

using HashKeyHand = Definition::AnimationHashs::HashKeyHand;
using PunchController = MeleeWeapon<HashKeyHand::PunchRight, HashKeyHand::PunchLeft>;
using MeleeController = MeleeWeapon<HashKeyHand::MeleeRight, HashKeyHand::MeleeLeft>;
using SwordController = MeleeWeapon<HashKeyHand::SwordRight, HashKeyHand::SwordLeft>;

}  // namespace QuorvaneFighter::Scripts::Gameplay::Weapons
