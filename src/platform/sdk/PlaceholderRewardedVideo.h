#pragma once
// The desktop's rewarded-video package. It starts at once, loads a video in a moment of real
// time and shows it as the placeholder card. What loads do is chosen at start:
//   Fill    every load brings a video;
//   NoFill  no load ever brings one ("No fill");
//   Fail    loads fail and succeed in turn (so the wrapper's retry gets a video), and every
//           show fails.
// Events are delivered in the Callbacks phase of a later frame, as a real package posts them
// to the main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/EngineWatch.h"
#include "platform/sdk/AdPlaceholderCard.h"
#include "platform/sdk/RewardedVideo.h"

namespace platform::sdk {

enum class PlaceholderFill { Fill, NoFill, Fail };

struct PlaceholderSettings {
    float countdownSeconds = 5.0f;
    float loadSeconds = 0.5f;  // real time from a load request to its answer
};

class PlaceholderRewardedVideo final : public IRewardedVideo {
  public:
    explicit PlaceholderRewardedVideo(PlaceholderFill fill, PlaceholderSettings settings = {});
    ~PlaceholderRewardedVideo() override;
    PlaceholderRewardedVideo(const PlaceholderRewardedVideo&) = delete;
    PlaceholderRewardedVideo& operator=(const PlaceholderRewardedVideo&) = delete;

    bool IsInitialized() const override { return initialized_; }
    bool IsRewardedVideoAvailable() const override { return ready_; }
    bool IsLoading() const override { return loading_; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;

    PlaceholderFill Fill() const { return fill_; }
    // The card on screen, if a video is showing.
    AdPlaceholderCard* Card() const { return card_.Get(); }

  private:
    void Post(std::function<void()> event, float delaySeconds = 0.0f);
    void RunDue();
    void FinishLoad();

    struct Pending {
        std::int64_t frame;
        double dueUnscaled;
        std::function<void()> event;
    };

    PlaceholderFill fill_;
    PlaceholderSettings settings_;
    bool initialized_ = false;
    bool ready_ = false;
    bool loading_ = false;
    int loadAttempts_ = 0;
    ObjectRef<AdPlaceholderCard> card_;
    std::vector<Pending> queue_;
    HookId hook_;
    EngineWatch engine_;
};

}  // namespace platform::sdk
