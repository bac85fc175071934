#pragma once
// How the desktop's stand-in rewarded videos behave: always ready, never ready, or failing; and
// the `--ads` flag that chooses it.
#include "platform/app/CommandLine.h"

namespace platform::sdk {

enum class AdsMode { Fill, NoFill, Fail };

// `--ads MODE` for a program's command line, written into `mode`.
app::ProgramFlag AdsFlag(AdsMode& mode);

}  // namespace platform::sdk
