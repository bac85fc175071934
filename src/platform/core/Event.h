#pragma once
// Multicast events. Invocation walks the subscriber list as it stood when the call began:
// handlers added during a call run from the next call on, handlers removed during a call still
// run in this one when they come later. Steady-state invocation allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copies of an object do not inherit its run-time subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++nextId_;
        entries_.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        return Subscription{id};
    }

    // Removes one subscription; clears the handle. Unknown or empty handles are ignored.
    void Unsubscribe(Subscription& subscription) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == subscription.id) {
                entries_.erase(it);
                break;
            }
        }
        subscription = {};
    }

    void Clear() { entries_.clear(); }
    bool HasSubscribers() const { return !entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        // Nested invocations of the same event get their own snapshot.
        std::vector<std::shared_ptr<Handler>> local;
        std::vector<std::shared_ptr<Handler>>& snapshot = depth_ == 0 ? scratch_ : local;
        snapshot.clear();
        for (const Entry& e : entries_) snapshot.push_back(e.handler);
        ++depth_;
        struct DepthGuard {
            int& d;
            ~DepthGuard() { --d; }
        } guard{depth_};
        const std::size_t n = snapshot.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (*snapshot[i]) (*snapshot[i])(args...);
        }
        if (&snapshot == &scratch_) scratch_.clear();
    }

    void operator()(Args... args) { Invoke(args...); }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<Handler>> scratch_;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace platform
