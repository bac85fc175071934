#pragma once
// How the desktop's stand-in rewarded videos behave: always ready, never ready, or failing.
namespace platform::sdk {

enum class AdsMode { Fill, NoFill, Fail };

}  // namespace platform::sdk
