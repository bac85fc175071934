#pragma once
// The enemies' state machines: one for those who fight hand to hand (strikes raise MakeDamage)
// and one for the shooters (MakeShot). Both have every state and trigger of the contract;
// attacks open the vulnerable window (WeakestMoment) at the top of their wind-up, and every
// action ends with RollbackNone.
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ControllerDefinition.h"

namespace QuorvaneFighter::Content::Fighters {

platform::anim::ControllerDefinition EnemyControllerDefinition(bool ranged);
// Built once and shared by every enemy of the kind.
const std::shared_ptr<const platform::anim::AnimatorController>& EnemyController(bool ranged);

}  // namespace QuorvaneFighter::Content::Fighters
