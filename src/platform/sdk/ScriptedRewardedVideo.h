#pragma once
// A rewarded-video package driven by a test: the calls the game makes are counted, and the test
// says when initialization and loads complete or fail and what a shown video does. Each step
// raises its event at once, as if the package had just delivered it.
#include "platform/sdk/RewardedVideo.h"

namespace platform::sdk {

class ScriptedRewardedVideo final : public IRewardedVideo {
  public:
    bool IsInitialized() const override { return initialized_; }
    bool IsRewardedVideoAvailable() const override { return ready_; }
    bool IsLoading() const override { return loading_; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;

    int LoadRequests() const { return loadRequests_; }
    int ShowRequests() const { return showRequests_; }
    bool Showing() const { return showing_; }

    void CompleteInitialization();
    void CompleteLoad();
    void FailLoad(AdError error = {509, "No fill"});
    // The ready video was withdrawn by the package.
    void Expire();
    void Open();
    void Reward();
    void Click();
    void Close();
    void FailShow(AdError error = {520, "Show failed"});
    // Open, Reward, Close.
    void WatchToEnd();

  private:
    bool initialized_ = false;
    bool ready_ = false;
    bool loading_ = false;
    bool showing_ = false;
    int loadRequests_ = 0;
    int showRequests_ = 0;
};

}  // namespace platform::sdk
