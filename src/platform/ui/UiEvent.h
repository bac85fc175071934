#pragma once
// A widget event with two kinds of listeners: persistent ones, wired when the scene is built,
// and run-time ones added by code. RemoveAllListeners removes only the run-time ones.
#include <functional>
#include <utility>

#include "platform/core/Event.h"

namespace platform::ui {

template <typename... Args>
class UiEvent {
  public:
    using Handler = std::function<void(Args...)>;

    Subscription AddListener(Handler handler) { return runtime_.Subscribe(std::move(handler)); }
    void RemoveListener(Subscription& s) { runtime_.Unsubscribe(s); }
    void RemoveAllListeners() { runtime_.Clear(); }
    Subscription AddPersistentListener(Handler handler) {
        return persistent_.Subscribe(std::move(handler));
    }
    std::size_t RuntimeListenerCount() const { return runtime_.Count(); }
    std::size_t PersistentListenerCount() const { return persistent_.Count(); }

    void Invoke(Args... args) {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

  private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace platform::ui
