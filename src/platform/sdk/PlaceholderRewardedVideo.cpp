#include "platform/sdk/PlaceholderRewardedVideo.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform::sdk {

PlaceholderRewardedVideo::PlaceholderRewardedVideo(PlaceholderFill fill,
                                                   PlaceholderSettings settings)
    : fill_(fill), settings_(settings) {
    Post([this] {
        initialized_ = true;
        initializationCompleted.Invoke();
    });
}

PlaceholderRewardedVideo::~PlaceholderRewardedVideo() {
    if (Engine* engine = engine_.Hooked()) engine->RemoveHook(hook_);
    if (AdPlaceholderCard* card = card_.Get()) {
        card->Detach();
        card->Close();
    }
}

void PlaceholderRewardedVideo::Post(std::function<void()> event, float delaySeconds) {
    if (!Engine::HasCurrent()) {
        // Nothing runs frames, so nobody could be waiting for the answer yet.
        event();
        return;
    }
    if (Engine* fresh = engine_.TakeNew()) {
        // A new engine: whatever the old one had pending belonged to objects that are gone.
        queue_.clear();
        card_.Reset();
        hook_ = fresh->AddHook(FramePhase::Callbacks, [this] { RunDue(); });
    }
    const TimeState& time = Engine::Current().Time();
    queue_.push_back(Pending{time.frameCount, time.unscaledTime + delaySeconds, std::move(event)});
}

void PlaceholderRewardedVideo::RunDue() {
    const TimeState& time = Engine::Current().Time();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : queue_) {
        const bool ready = p.frame < time.frameCount && p.dueUnscaled <= time.unscaledTime + 1e-6;
        (ready ? due : later).push_back(std::move(p));
    }
    queue_ = std::move(later);
    // In posting order, so a reward is always delivered before the close that followed it.
    for (Pending& p : due) p.event();
}

void PlaceholderRewardedVideo::LoadRewardedVideo() {
    if (loading_ || ready_) return;
    loading_ = true;
    Post([this] { FinishLoad(); }, settings_.loadSeconds);
}

void PlaceholderRewardedVideo::FinishLoad() {
    loading_ = false;
    ++loadAttempts_;
    const bool fills = fill_ == PlaceholderFill::Fill ||
                       (fill_ == PlaceholderFill::Fail && loadAttempts_ % 2 == 0);
    if (fills) {
        ready_ = true;
        available.Invoke();
        return;
    }
    if (fill_ == PlaceholderFill::NoFill) {
        loadFailed.Invoke(AdError{509, "No fill"});
    } else {
        loadFailed.Invoke(AdError{508, "Load failed: the advertisement server did not answer"});
    }
}

void PlaceholderRewardedVideo::ShowRewardedVideo() {
    if (!ready_ || card_.IsAlive()) {
        Post([this] { showFailed.Invoke(AdError{509, "No video ready to show"}); });
        return;
    }
    // The video is used up by the show, whatever comes of it.
    ready_ = false;
    if (fill_ == PlaceholderFill::Fail) {
        Post([this] { showFailed.Invoke(AdError{520, "Show failed: the video could not play"}); });
        return;
    }
    AdPlaceholderCard::Callbacks callbacks;
    callbacks.onRewarded = [this] { Post([this] { rewarded.Invoke(); }); };
    callbacks.onClicked = [this] { Post([this] { clicked.Invoke(); }); };
    callbacks.onClosed = [this] { Post([this] { closed.Invoke(); }); };
    card_ = AdPlaceholderCard::Show(settings_.countdownSeconds, std::move(callbacks));
    Debug::Log(
        fmt::format("Rewarded video placeholder shown for {:g} s", settings_.countdownSeconds));
    Post([this] {
        opened.Invoke();
        // The shown video is gone from the package: ask for the next one.
        unavailable.Invoke();
    });
}

}  // namespace platform::sdk
