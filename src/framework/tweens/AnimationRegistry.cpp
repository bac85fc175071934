#include "framework/tweens/AnimationRegistry.h"

#include "framework/tweens/BaseAnimation.h"

namespace BaseFeatures {

template <typename Handle>
std::size_t BasicAnimationRegistry<Handle>::Home(int key) const {
    // Fibonacci hashing: the top bits of the product depend on every bit of the key.
    const std::uint32_t h = static_cast<std::uint32_t>(key) * 0x9E3779B1u;
    return static_cast<std::size_t>(h >> homeShift_);
}

template <typename Handle>
std::size_t BasicAnimationRegistry<Handle>::Find(int key) const {
    if (table_.empty()) return kNotFound;
    const std::size_t mask = table_.size() - 1;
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
std::uint32_t BasicAnimationRegistry<Handle>::NewNode(Handle animation) {
    std::uint32_t n;
    if (freeHead_ != kNone) {
        n = freeHead_;
        freeHead_ = nodes_[n].next;
    } else {
        n = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    nodes_[n].animation = std::move(animation);
    nodes_[n].next = kNone;
    return n;
}

template <typename Handle>
void BasicAnimationRegistry<Handle>::Add(int key, Handle animation) {
    if ((size_ + 1) * 2 > table_.size()) Rehash(table_.empty() ? 64 : table_.size() * 2);
    const std::uint32_t n = NewNode(std::move(animation));
    const std::size_t mask = table_.size() - 1;
    std::size_t b = Home(key);
    while (table_[b].head != kNone && table_[b].key != key) b = (b + 1) & mask;
    Bucket& bucket = table_[b];
    if (bucket.head == kNone) {
        bucket = Bucket{key, n, n, 1};
        ++size_;
        return;
    }
    nodes_[bucket.tail].next = n;
    bucket.tail = n;
    ++bucket.count;
}

template <typename Handle>
void BasicAnimationRegistry<Handle>::EraseBucket(std::size_t b) {
    const std::size_t mask = table_.size() - 1;
    table_[b] = Bucket{};
    --size_;
    for (std::size_t next = (b + 1) & mask; table_[next].head != kNone; next = (next + 1) & mask) {
        // An entry may move into the hole only if the hole lies on its probe path.
        const std::size_t home = Home(table_[next].key);
        const bool reachable = ((next - home) & mask) >= ((next - b) & mask);
        if (!reachable) continue;
        table_[b] = table_[next];
        table_[next] = Bucket{};
        b = next;
    }
}

template <typename Handle>
void BasicAnimationRegistry<Handle>::Rehash(std::size_t capacity) {
    spare_.assign(capacity, Bucket{});
    table_.swap(spare_);
    homeShift_ = 32;
    for (std::size_t c = capacity; c > 1; c >>= 1) --homeShift_;
    const std::size_t mask = table_.size() - 1;
    for (const Bucket& bucket : spare_) {
        if (bucket.head == kNone) continue;
        std::size_t b = Home(bucket.key);
        while (table_[b].head != kNone) b = (b + 1) & mask;
        table_[b] = bucket;
    }
    spare_.clear();
}

template class BasicAnimationRegistry<std::shared_ptr<BaseAnimation>>;
template class BasicAnimationRegistry<BaseAnimation*>;

}  // namespace BaseFeatures
