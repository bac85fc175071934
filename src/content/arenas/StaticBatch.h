#pragma once
// Scenery that never moves costs one draw per material instead of one per part: the opaque,
// untextured parts under `root` that no animator can move are merged, per material, into one mesh
// on a child of `root`, and their own renderers are switched off. The parts' objects stay, so
// everything found by name is still there; parts under an animator (a spinning fan) stay as they
// are, and so do blended and textured ones (the sky).
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content::Arenas {

// Returns how many renderers it switched off.
int MergeStaticParts(platform::GameObject& root);

}  // namespace QuorvaneFighter::Content::Arenas
