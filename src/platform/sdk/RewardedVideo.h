#pragma once
// What the game needs of an advertising package: one rewarded video kept loaded, shown on
// request, and the events of its life. Every event is raised on the main thread, between frames.
// For one shown video the order is opened, then rewarded (only when watched to the end), then
// closed; or showFailed instead of all three. A bridge to a package that reports the reward
// after the close must hold the close back until then.
#include <string>

#include "platform/core/Event.h"

namespace platform::sdk {

struct AdError {
    int code = 0;
    std::string description;
};

class IRewardedVideo {
  public:
    virtual ~IRewardedVideo() = default;

    // True once the package is ready for load requests (initializationCompleted was raised).
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // A load was requested and has not yet ended in available or loadFailed.
    virtual bool IsLoading() const = 0;
    // A request while a load runs or a video is ready changes nothing.
    virtual void LoadRewardedVideo() = 0;
    // Shows the ready video; without one it raises showFailed.
    virtual void ShowRewardedVideo() = 0;

    Event<> initializationCompleted;
    Event<const AdError&> loadFailed;
    Event<> available;
    Event<> unavailable;
    Event<> opened;
    Event<const AdError&> showFailed;
    Event<> rewarded;
    Event<> clicked;
    Event<> closed;
};

}  // namespace platform::sdk
