#include "platform/app/GlDriverWarmUp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace platform::app {
namespace {

bool BecomesReady(const GlDriverWarmUp& warmUp) {
    // Only a guard against a hang: loading the driver takes well under a second.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!warmUp.Ready()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// No display is needed: the helper's display has no window system behind it.
TEST(GlDriverWarmUp, BringsTheDriverUpWithoutADisplayAndFinishesWhenReleased) {
    GlDriverWarmUp warmUp;
    ASSERT_TRUE(BecomesReady(warmUp));
    // Mesa, which every machine we build on has, offers the window-less display.
    EXPECT_TRUE(warmUp.Loaded());
    warmUp.Release();
}

TEST(GlDriverWarmUp, ReleasedBeforeTheDriverIsUpItStillEndsCleanly) {
    for (int run = 0; run < 3; ++run) {
        GlDriverWarmUp warmUp;
        warmUp.Release();
    }
}

TEST(GlDriverWarmUp, NeverReleasedTheOwnerEndsItOnDestruction) {
    GlDriverWarmUp warmUp;
    ASSERT_TRUE(BecomesReady(warmUp));
}

}  // namespace
}  // namespace platform::app
