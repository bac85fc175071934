#pragma once
// The rewarded-video package the desktop program runs, as `--ads` chose it.
#include <memory>

#include "platform/app/CommandLine.h"
#include "platform/sdk/PlaceholderRewardedVideo.h"

namespace platform::sdk {

// Needs the running engine (its first event is posted to the frame loop).
std::shared_ptr<IRewardedVideo> MakeRewardedVideo(app::AdsMode mode,
                                                  PlaceholderSettings settings = {});

}  // namespace platform::sdk
