/*
 * Scales the speed about each axis by the frame's duration, so the spin doesn't depend on the
 * frame rate.
 */
#include "combat/AutoRotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scripts::Gameplay {

void AutoRotate::Update() {
    transform().Rotate(RotateSpeed * platform::Time::DeltaTime(), false);
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
