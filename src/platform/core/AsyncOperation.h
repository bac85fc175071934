#pragma once
// A piece of work that finishes on a later frame (a scene load, an asset load).
#include <functional>
#include <memory>

#include "platform/core/Event.h"

namespace platform {

class AsyncOperation {
  public:
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    void SetProgress(float value) { progress_ = value; }

    // Runs `handler` when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> handler) {
        if (done_) {
            handler();
            return;
        }
        completed_.Subscribe(std::move(handler));
    }

    void Complete() {
        if (done_) return;
        done_ = true;
        completed_.Invoke();
        completed_.Clear();
    }

  private:
    bool done_ = false;
    float progress_ = 0.0f;
    Event<> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace platform
