/*
 * Checks that animation blocks are recycled last in, first out and, in builds with
 * AddressSanitizer, that a freed block cannot be touched unnoticed until it is reused.
 */
#include "framework/tweens/AnimationAllocator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using BaseFeatures::MakeAnimation;

struct Block {
    int value = 7;
    double padding[5] = {};
};

TEST(AnimationAllocator, AFreedBlockIsTheNextOneMade) {
    auto first = MakeAnimation<Block>();
    const Block* address = first.get();
    first.reset();
    auto second = MakeAnimation<Block>();
    EXPECT_EQ(second.get(), address);
    // Reusing memory must still run the constructor, which restores the default 7.
    EXPECT_EQ(second->value, 7) << "a recycled block is constructed afresh";
}

#ifdef QF_TWEENS_ASAN
TEST(AnimationAllocator, AFreedBlockIsPoisonedUntilMadeAgain) {
    auto block = MakeAnimation<Block>();
    const Block* address = block.get();
    EXPECT_FALSE(__asan_address_is_poisoned(&address->value));
    block.reset();
    EXPECT_TRUE(__asan_address_is_poisoned(&address->value));
    // The block's first bytes hold the free list's link, and they are poisoned as well.
    EXPECT_TRUE(__asan_address_is_poisoned(address)) << "the free list's link too";
    auto again = MakeAnimation<Block>();
    ASSERT_EQ(again.get(), address);
    EXPECT_FALSE(__asan_address_is_poisoned(&again->value));
}

TEST(AnimationAllocatorDeathTest, AUseAfterFreeIsReported) {
    auto block = MakeAnimation<Block>();
    Block* address = block.get();
    block.reset();
    // The volatile read keeps the compiler from dropping a load whose result is unused.
    EXPECT_DEATH({ [[maybe_unused]] volatile int read = address->value; }, "use-after-poison");
}
#endif

}  // namespace
