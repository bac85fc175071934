/*
 * Finds animations by key in an open-addressed table. Each used bucket heads a list threaded
 * through the animations' own keyNext_, and a null head marks a free bucket. Forget unlinks one
 * animation and drops a bucket left empty, while Grow and Rebuild save the used buckets in spare_
 * and Place them again.
 */
#include "framework/tweens/AnimationKeyIndex.h"

#include <algorithm>

#include "framework/tweens/OpenAddressing.h"

namespace BaseFeatures {

void AnimationKeyIndex::Forget(BaseAnimation& animation) {
    if (animation.keyPlays_ == 0) return;
    const std::size_t b = Find(animation.keyIndexed_);
    if (b != kNotFound) {
        Bucket& bucket = table_[b];
        BaseAnimation** link = &bucket.head;
        while (*link && *link != &animation) link = &(*link)->keyNext_;
        if (*link) {
            *link = animation.keyNext_;
            // The count sums plays, not animations, so all plays of this one leave together.
            bucket.count -= animation.keyPlays_;
            if (!bucket.head) EraseBucket(b);
        }
    }
    animation.keyNext_ = nullptr;
    animation.keyPlays_ = 0;
}

void AnimationKeyIndex::EraseBucket(std::size_t b) {
    EraseShifting(
        table_, b, [this](const Bucket& bucket) { return Home(bucket.key); },
        [](const Bucket& bucket) { return !bucket.head; });
    --size_;
}

void AnimationKeyIndex::Grow() {
    const std::size_t capacity = table_.empty() ? 64 : table_.size() * 2;
    spare_.clear();
    for (const Bucket& bucket : table_) {
        if (bucket.head) spare_.push_back(bucket);
    }
    table_.assign(capacity, Bucket{});
    // Ends at 32 minus log2 of the number of 8-bucket blocks: capacity 64 has 8 blocks and gives
    // 29.
    blockShift_ = 32;
    for (std::size_t blocks = capacity >> 3; blocks > 1; blocks >>= 1) --blockShift_;
    for (const Bucket& bucket : spare_) Place(bucket);
    spare_.clear();
}

void AnimationKeyIndex::Rebuild() {
    spare_.clear();
    for (const Bucket& bucket : table_) {
        if (bucket.head) spare_.push_back(bucket);
    }
    std::fill(table_.begin(), table_.end(), Bucket{});
    for (const Bucket& bucket : spare_) Place(bucket);
    spare_.clear();
}

// Needs a free bucket, or the probe would not end, and a power-of-two capacity for the mask.
void AnimationKeyIndex::Place(const Bucket& bucket) {
    const std::size_t mask = table_.size() - 1;
    std::size_t b = Home(bucket.key);
    while (table_[b].head) b = (b + 1) & mask;
    table_[b] = bucket;
}

}  // namespace BaseFeatures
