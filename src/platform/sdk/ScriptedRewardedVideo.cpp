/*
 * Keeps a few flags and two counters, and raises each event inside the call that causes it, so
 * subscribers have run before the step returns. Flags change before the event, so a handler that
 * asks for state or loads again sees the new one. A usual run is CompleteInitialization,
 * LoadRewardedVideo, CompleteLoad, ShowRewardedVideo, then WatchToEnd or FailShow.
 */
#include "platform/sdk/ScriptedRewardedVideo.h"

namespace platform::sdk {

void ScriptedRewardedVideo::LoadRewardedVideo() {
    // Counted even when a video is ready and the request changes nothing.
    ++loadRequests_;
    if (!ready_) loading_ = true;
}

void ScriptedRewardedVideo::ShowRewardedVideo() {
    ++showRequests_;
    if (!ready_) {
        showFailed.Invoke(AdError{509, "No video ready"});
        return;
    }
    // Like a real package: the video is used up the moment it is asked for.
    ready_ = false;
    showing_ = true;
}

void ScriptedRewardedVideo::CompleteInitialization() {
    initialized_ = true;
    initializationCompleted.Invoke();
}

void ScriptedRewardedVideo::CompleteLoad() {
    loading_ = false;
    ready_ = true;
    available.Invoke();
}

void ScriptedRewardedVideo::FailLoad(AdError error) {
    loading_ = false;
    loadFailed.Invoke(error);
}

void ScriptedRewardedVideo::Expire() {
    ready_ = false;
    unavailable.Invoke();
}

void ScriptedRewardedVideo::Open() {
    opened.Invoke();
}
void ScriptedRewardedVideo::Reward() {
    rewarded.Invoke();
}
void ScriptedRewardedVideo::Click() {
    clicked.Invoke();
}

void ScriptedRewardedVideo::Close() {
    showing_ = false;
    closed.Invoke();
}

void ScriptedRewardedVideo::FailShow(AdError error) {
    showing_ = false;
    showFailed.Invoke(error);
}

void ScriptedRewardedVideo::WatchToEnd() {
    Open();
    Reward();
    Close();
}

}  // namespace platform::sdk
