/*
 * Probing, deletion and rehashing for the table of keys. Lookups stop at the first empty bucket,
 * so erasing and rehashing must leave no gap between a key and its home bucket. Buckets hold node
 * indices, so moving them leaves the chains of animations intact.
 */
#include "framework/tweens/AnimationRegistry.h"

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/OpenAddressing.h"

namespace BaseFeatures {

template <typename Handle>
std::size_t BasicAnimationRegistry<Handle>::Find(int key) const {
    if (table_.empty()) return kNotFound;
    const std::size_t mask = table_.size() - 1;
    // Ends because at least half the buckets are empty.
    for (std::size_t b = Home(key);; b = (b + 1) & mask) {
        if (table_[b].head == kNone) return kNotFound;
        if (table_[b].key == key) return b;
    }
}

template <typename Handle>
std::size_t BasicAnimationRegistry<Handle>::Count(int key) const {
    const std::size_t b = Find(key);
    return b == kNotFound ? 0 : table_[b].count;
}

template <typename Handle>
void BasicAnimationRegistry<Handle>::EraseBucket(std::size_t b) {
    EraseShifting(
        table_, b, [this](const Bucket& bucket) { return Home(bucket.key); },
        [](const Bucket& bucket) { return bucket.head == kNone; });
    --size_;
}

template <typename Handle>
void BasicAnimationRegistry<Handle>::Rehash(std::size_t capacity) {
    spare_.assign(capacity, Bucket{});
    table_.swap(spare_);
    homeShift_ = 32;
    // A capacity of 64 takes six halvings, giving a shift of 26 and homes 0 to 63.
    for (std::size_t c = capacity; c > 1; c >>= 1) --homeShift_;
    const std::size_t mask = table_.size() - 1;
    for (const Bucket& bucket : spare_) {
        if (bucket.head == kNone) continue;
        // Keys are unique here, so the first empty bucket will do without comparing.
        std::size_t b = Home(bucket.key);
        while (table_[b].head != kNone) b = (b + 1) & mask;
        table_[b] = bucket;
    }
    spare_.clear();
}

template class BasicAnimationRegistry<std::shared_ptr<BaseAnimation>>;

}  // namespace BaseFeatures
