#include "framework/tweens/AnimationKeyIndex.h"

#include <algorithm>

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
            bucket.count -= animation.keyPlays_;
            if (!bucket.head) EraseBucket(b);
        }
    }
    animation.keyNext_ = nullptr;
    animation.keyPlays_ = 0;
}

void AnimationKeyIndex::EraseBucket(std::size_t b) {
    const std::size_t mask = table_.size() - 1;
    table_[b] = Bucket{};
    --size_;
    for (std::size_t next = (b + 1) & mask; table_[next].head; next = (next + 1) & mask) {
        // An entry may move into the hole only if the hole lies on its probe path.
        const std::size_t home = Home(table_[next].key);
        const bool reachable = ((next - home) & mask) >= ((next - b) & mask);
        if (!reachable) continue;
        table_[b] = table_[next];
        table_[next] = Bucket{};
        b = next;
    }
}

void AnimationKeyIndex::Grow() {
    const std::size_t capacity = table_.empty() ? 64 : table_.size() * 2;
    spare_.clear();
    for (const Bucket& bucket : table_) {
        if (bucket.head) spare_.push_back(bucket);
    }
    table_.assign(capacity, Bucket{});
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

void AnimationKeyIndex::Place(const Bucket& bucket) {
    const std::size_t mask = table_.size() - 1;
    std::size_t b = Home(bucket.key);
    while (table_[b].head) b = (b + 1) & mask;
    table_[b] = bucket;
}

}  // namespace BaseFeatures
