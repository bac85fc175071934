#pragma once
// A popup's card or title arriving: a quick bounce up to its full size.
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scripts::UI {

void PopIn(platform::Transform& target);

}  // namespace QuorvaneFighter::Scripts::UI
