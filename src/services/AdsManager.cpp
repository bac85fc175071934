/*
 * Drives a rewarded-video provider through its events: loads on start, shows on request and pays
 * whoever asked. A show stores one pending reward, which the rewarded event takes out and runs,
 * while a close or a failed show drops it. A failed load is repeated from a limited budget that is
 * refilled when a video opens. The provider's events hold callbacks into this component, so they
 * are removed before it goes away.
 */
#include "services/AdsManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "services/AttributionTracking.h"

namespace QuorvaneFighter::Scripts::API::Ads {

using BaseFeatures::API::AttributionTracking;
namespace Debug = platform::Debug;
using platform::sdk::AdError;

AdsManager::AdsManager(std::shared_ptr<platform::sdk::IRewardedVideo> provider)
    : provider_(std::move(provider)) {}

AdsManager* AdsManager::Instance() {
    return instance_.Get();
}

void AdsManager::Awake() {
    // A second copy only marks itself and asks to be destroyed. The mark keeps its Start from
    // subscribing, which would otherwise handle every provider event twice.
    if (AdsManager* live = instance_.Get(); live && live != this) {
        duplicate_ = true;
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    _retryLoadRewardedVideo = kLoadRetries;
    platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void AdsManager::Start() {
    if (duplicate_ || !provider_) {
        if (!duplicate_) Debug::LogError("AdsManager: no rewarded-video provider was wired in");
        return;
    }
    Subscribe();
    // The package may have finished starting before this first frame; its event is gone then.
    if (provider_->IsInitialized()) RequestLoad();
}

void AdsManager::OnDestroy() {
    Unsubscribe();
    // A duplicate being destroyed must leave the live instance registered, hence the identity
    // check.
    if (instance_.Raw() == this) instance_.Reset();
}

void AdsManager::Subscribe() {
    platform::sdk::IRewardedVideo& sdk = *provider_;
    // Keeps each event beside its subscription, so Unsubscribe can walk one list for the handlers
    // without arguments. The two error events have another type and need their own fields.
    const auto plain = [this](platform::Event<>& event, void (AdsManager::*handler)()) {
        subscriptions_.push_back(
            {&event, event.Subscribe([this, handler] { (this->*handler)(); })});
    };
    plain(sdk.initializationCompleted, &AdsManager::RequestLoad);
    plain(sdk.opened, &AdsManager::HandleOpened);
    plain(sdk.unavailable, &AdsManager::RequestLoad);
    plain(sdk.rewarded, &AdsManager::HandleRewarded);
    plain(sdk.closed, &AdsManager::HandleClosed);
    loadFailedSubscription_ =
        sdk.loadFailed.Subscribe([this](const AdError& e) { HandleLoadFailed(e); });
    showFailedSubscription_ =
        sdk.showFailed.Subscribe([this](const AdError& e) { HandleShowFailed(e); });
    subscribed_ = true;
}

void AdsManager::Unsubscribe() {
    // Covers duplicates and a missing provider: neither ever subscribed, and the code below uses
    // the provider without a null check.
    if (!subscribed_) return;
    for (PlainSubscription& s : subscriptions_) s.event->Unsubscribe(s.subscription);
    subscriptions_.clear();
    provider_->loadFailed.Unsubscribe(loadFailedSubscription_);
    provider_->showFailed.Unsubscribe(showFailedSubscription_);
    subscribed_ = false;
}

bool AdsManager::ShowRewardedVideo(const platform::Component& owner,
                                   std::function<void()> onRewarded) {
    if (!provider_ || !provider_->IsRewardedVideoAvailable()) {
        // After the retries ran out nothing else would ever load one.
        if (provider_ && !provider_->IsLoading()) RequestLoad();
        return false;
    }
    // One video at a time: a second show would take the first one's reward away.
    if (showing_) return false;
    // Both are set before the provider is called, so an event raised from inside that call already
    // finds the reward in place.
    showing_ = true;
    pending_ = PendingReward{&owner, std::move(onRewarded)};
    provider_->ShowRewardedVideo();
    AttributionTracking::RewardedAdsShow();
    return true;
}

void AdsManager::RequestLoad() {
    provider_->LoadRewardedVideo();
}

void AdsManager::HandleLoadFailed(const AdError& error) {
    Debug::Log("Rewarded video failed to load (" + std::to_string(error.code) + " " +
               error.description + "), retries left " + std::to_string(_retryLoadRewardedVideo));
    // With 5 retries, the first five failures in a row each ask again and the sixth stops. A load
    // requested by a later show attempt doesn't refill the count.
    if (_retryLoadRewardedVideo <= 0) return;
    --_retryLoadRewardedVideo;
    RequestLoad();
}

void AdsManager::HandleOpened() {
    _retryLoadRewardedVideo = kLoadRetries;
    AttributionTracking::RewardedAdsDisplayed();
}

void AdsManager::HandleShowFailed(const AdError& error) {
    Debug::Log("Rewarded video failed to show (" + std::to_string(error.code) + " " +
               error.description + ")");
    pending_.reset();
    showing_ = false;
    RequestLoad();
}

void AdsManager::HandleRewarded() {
    // The reward leaves the member before it runs, so a repeated event can't pay twice. A
    // moved-from optional still counts as filled, which is why the reset follows.
    std::optional<PendingReward> reward = std::move(pending_);
    pending_.reset();
    if (reward) {
        const platform::Component* owner = reward->owner.Get();
        // The owner may still exist yet already be marked for destruction, alone or with its
        // object; it isn't called then.
        if (owner && !owner->IsDestroyPending() && !owner->gameObject().IsDestroyPending()) {
            if (reward->pay) reward->pay();
        } else {
            Debug::Log("Rewarded video paid out after the screen that asked for it was gone");
        }
    }
    OnRewarded.Invoke();
    AttributionTracking::RewardedAdsCompleted();
}

void AdsManager::HandleClosed() {
    // Closed before the reward: that show pays nothing, now or later.
    pending_.reset();
    showing_ = false;
}

}  // namespace QuorvaneFighter::Scripts::API::Ads
