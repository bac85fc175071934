/*
 * Checks which handlers an event calls when the list changes during a call, when the event is
 * copied and when it is invoked from its own handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Event.h"

namespace {

TEST(Event, InvocationSeesTheListAsItWasWhenItBegan) {
    platform::Event<> event;
    std::vector<int> calls;
    // Declared before the first handler, which captures it by reference, and assigned only after
    // that handler is subscribed.
    platform::Subscription second;
    platform::Subscription first = event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(second);                     // removed later in the order: still runs now
        event.Subscribe([&] { calls.push_back(3); });  // added during the run: from next time
    });
    second = event.Subscribe([&] { calls.push_back(2); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    // Handler 2 removed itself from the list through handler 1, so with the first gone only the
    // handler added during the run is left.
    event.Unsubscribe(first);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(Event, CopiesCarryNoSubscribers) {
    platform::Event<int> event;
    event.Subscribe([](int) {});
    platform::Event<int> copy = event;
    EXPECT_TRUE(event.HasSubscribers());
    EXPECT_FALSE(copy.HasSubscribers());
}

TEST(Event, NestedInvocationRunsEveryHandler) {
    platform::Event<int> event;
    std::vector<int> seen;
    event.Subscribe([&](int depth) {
        seen.push_back(depth);
        // Only depth 0 invokes again, which ends the recursion. The inner call finishes both
        // handlers, giving 1 and 11, before the outer one reaches its second and adds 10.
        if (depth == 0) event.Invoke(1);
    });
    event.Subscribe([&](int depth) { seen.push_back(10 + depth); });
    event.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

}  // namespace
