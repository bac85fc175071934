/*
 * Turns a co_await inside a routine into a record of what it waits for. The matching
 * await_transform overload fills wait, stamps the current frame and returns the awaiter that
 * suspends; the frame loop checks that record to decide when to resume. A Routine owns its
 * coroutine frame until Release hands it over.
 */
#include "platform/core/Routine.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-assignment would destroy the frame and then drop the handle.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // The source must let go, or both destructors would destroy the same frame.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives access to what(). The exception ends here, so it does not reach whoever
        // resumed the routine.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("A routine ended with an unknown exception");
    }
}

void Routine::promise_type::MarkSuspended() {
    suspendedFrame = Engine::HasCurrent() ? Engine::Current().Time().frameCount : 0;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = std::monostate{};
    MarkSuspended();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // Stored as a deadline on the scaled clock: a 2.5 s wait begun at 10.0 ends at 12.5.
    wait = WaitTime{Engine::Current().Time().time + w.seconds, false};
    MarkSuspended();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitTime{Engine::Current().RealtimeSinceStartup() + w.seconds, true};
    MarkSuspended();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitCondition{std::move(w.condition), false};
    MarkSuspended();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitCondition{std::move(w.condition), true};
    MarkSuspended();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(AsyncOperationPtr operation) {
    wait = WaitOperation{std::move(operation)};
    MarkSuspended();
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    Engine& engine = Engine::Current();
    RoutineHandle handle = engine.StartRoutine(*owner, std::move(child));
    return await_transform(handle);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(RoutineHandle running) {
    Engine& engine = Engine::Current();
    // A child started just above may already have ended in its first run; the parent then goes on
    // without suspending.
    if (!engine.IsRoutineRunning(running)) return ChildAwaiter{true};
    wait = WaitChild{running.id};
    engine.LinkWaitingParent(running.id, runningId);
    MarkSuspended();
    return ChildAwaiter{false};
}

}  // namespace platform
