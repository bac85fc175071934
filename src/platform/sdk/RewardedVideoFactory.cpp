/*
 * Translates the command line's mode into the placeholder's own fill setting and builds the video
 * with it, so the placeholder needs no knowledge of the command line.
 */
#include "platform/sdk/RewardedVideoFactory.h"

namespace platform::sdk {

std::shared_ptr<IRewardedVideo> MakeRewardedVideo(app::AdsMode mode, PlaceholderSettings settings) {
    // A value outside the three cases would keep this start value.
    PlaceholderFill fill = PlaceholderFill::Fill;
    switch (mode) {
        case app::AdsMode::Fill:
            fill = PlaceholderFill::Fill;
            break;
        case app::AdsMode::NoFill:
            fill = PlaceholderFill::NoFill;
            break;
        case app::AdsMode::Fail:
            fill = PlaceholderFill::Fail;
            break;
    }
    return std::make_shared<PlaceholderRewardedVideo>(fill, settings);
}

}  // namespace platform::sdk
