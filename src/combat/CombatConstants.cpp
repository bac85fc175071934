/*
 * Looks the enemy layer up by name on each call and turns its index into a bit mask.
 */
#include "combat/CombatConstants.h"

#include "platform/physics/LayerMask.h"

namespace QuorvaneFighter::Scripts::Definition {

int Layers::Enemy() {
    return platform::physics::LayerMask::MaskOf(platform::physics::LayerMask::NameToLayer("Enemy"));
}

}  // namespace QuorvaneFighter::Scripts::Definition
