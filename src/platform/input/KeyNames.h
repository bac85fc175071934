#pragma once
// Keys by the names the desktop's key layer gives them ("Space", "Left", "F1", "A"), for
// scripts and settings that name a key in text.
#include <optional>
#include <string_view>

#include "platform/input/Input.h"

namespace platform::input {

std::string_view KeyName(Key key);
// Ignores case; nothing for a name that is no key the game reads.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace platform::input
