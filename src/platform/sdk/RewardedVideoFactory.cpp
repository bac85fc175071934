#include "platform/sdk/RewardedVideoFactory.h"

namespace platform::sdk {

std::shared_ptr<IRewardedVideo> MakeRewardedVideo(AdsMode mode, PlaceholderSettings settings) {
    PlaceholderFill fill = PlaceholderFill::Fill;
    switch (mode) {
        case AdsMode::Fill:
            fill = PlaceholderFill::Fill;
            break;
        case AdsMode::NoFill:
            fill = PlaceholderFill::NoFill;
            break;
        case AdsMode::Fail:
            fill = PlaceholderFill::Fail;
            break;
    }
    return std::make_shared<PlaceholderRewardedVideo>(fill, settings);
}

}  // namespace platform::sdk
