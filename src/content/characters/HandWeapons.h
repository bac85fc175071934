#pragma once
// One model for every hand item, named after the item ("Weapon_" and the name without spaces),
// so the screen controller finds it by the item's name.
#include <string>
#include <vector>

#include "platform/core/Transform.h"

namespace QuorvaneFighter::Content {

// The hand items' names, as the item files give them.
const std::vector<std::string>& HandItemNames();

// Adds every model under `container`, hidden, with its grip at the container's origin and its
// long axis along the container's +y.
void BuildHandWeapons(platform::Transform& container);

}  // namespace QuorvaneFighter::Content
