#pragma once
// Routines are C++20 coroutines run by the frame loop. A routine is a function returning Routine
// that co_awaits one of the waits below. Start it on a component (Component::StartCoroutine): it
// runs at once up to its first wait, and resumes in the routine phase of a later frame.
//
// Write routines as member functions or free functions taking their inputs by value; a lambda
// coroutine's captures die with the lambda object.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "platform/core/AsyncOperation.h"

namespace platform {

class Component;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Refers to a running routine; empty once it has ended or been stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for; checked by the runner once per frame.
    struct WaitChild {
        std::uint64_t id;
    };
    struct WaitTime {
        double until;
        bool realtime;
    };
    struct WaitCondition {
        std::function<bool()> condition;
        bool whileTrue;
    };
    struct WaitOperation {
        AsyncOperationPtr operation;
    };
    using Wait = std::variant<std::monostate, WaitChild, WaitTime, WaitCondition, WaitOperation>;

    struct promise_type {
        Wait wait;
        std::int64_t suspendedFrame = 0;
        std::uint64_t runningId = 0;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Each co_await records what to wait for and suspends.
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(AsyncOperationPtr operation);
        struct ChildAwaiter {
            bool finished;
            bool await_ready() const noexcept { return finished; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        // Starts the inner routine on the same owner and waits for it to end.
        ChildAwaiter await_transform(Routine child);
        // Waits for an already running routine to end.
        ChildAwaiter await_transform(RoutineHandle running);

      private:
        void MarkSuspended();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the runner.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

}  // namespace platform
