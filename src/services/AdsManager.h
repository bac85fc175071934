#pragma once
// The game's rewarded videos: keeps one loaded, shows it when a screen asks, and pays that
// screen once the player has watched it to the end. One instance lives from the loading scene
// to the end of the run; a copy made by a later load of that scene removes itself.
//
// A show carries its own reward: the screen passes itself and what to run, and the wrapper
// keeps that one pending reward until the video pays, closes without paying, or fails to show.
// So a video closed early never leaves a handler behind to pay twice later or pay another
// screen, and a screen destroyed meanwhile (a scene reload) is never called.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/sdk/RewardedVideo.h"

namespace QuorvaneFighter::Scripts::API::Ads {

class AdsManager : public platform::Component {
  public:
    static constexpr int kLoadRetries = 5;

    explicit AdsManager(std::shared_ptr<platform::sdk::IRewardedVideo> provider);

    // The live instance; null before the loading scene made one.
    static AdsManager* Instance();

    // False when no video is ready (then, if none is loading either, a load is requested so a
    // later try can succeed) or one is still on screen. Otherwise the video starts and
    // `onRewarded` runs when the player has watched it to the end, provided `owner` still lives.
    // Every show ends in the package's closed or show-failed event.
    bool ShowRewardedVideo(const platform::Component& owner, std::function<void()> onRewarded);

    // Raised after the asking screen was paid, for whoever else wants to know.
    platform::Event<> OnRewarded;

    int RetryLoadRewardedVideo() const { return _retryLoadRewardedVideo; }
    bool HasPendingReward() const { return pending_.has_value(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct PendingReward {
        platform::ObjectRef<const platform::Component> owner;
        std::function<void()> pay;
    };

    void Subscribe();
    void Unsubscribe();
    void RequestLoad();
    void HandleLoadFailed(const platform::sdk::AdError& error);
    void HandleOpened();
    void HandleShowFailed(const platform::sdk::AdError& error);
    void HandleRewarded();
    void HandleClosed();

    std::shared_ptr<platform::sdk::IRewardedVideo> provider_;
    int _retryLoadRewardedVideo = 0;
    std::optional<PendingReward> pending_;
    bool showing_ = false;  // from a show until its closed or show-failed event
    bool duplicate_ = false;
    bool subscribed_ = false;
    struct PlainSubscription {
        platform::Event<>* event;
        platform::Subscription subscription;
    };
    std::vector<PlainSubscription> subscriptions_;
    platform::Subscription loadFailedSubscription_;
    platform::Subscription showFailedSubscription_;

    static inline platform::ObjectRef<AdsManager> instance_;
};

}  // namespace QuorvaneFighter::Scripts::API::Ads
