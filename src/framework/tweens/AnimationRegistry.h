#pragma once
// The animations registered under each key, in the order they were played. Keys come and go with
// nearly every tween and hold one or two animations each, so a node-based map would allocate on
// every Play: this is an open-addressing table of keys over a pool of registration nodes, and
// once both have grown to the most animations registered at once nothing allocates.
//
// Every operation that hands animations back detaches them first and releases each only after
// its callback: what a released animation's callbacks captured may register or kill others.
//
// It holds its animations: it serves callers that keep animations by key on their own. The
// driver's runner keys its playing animations in an AnimationKeyIndex instead.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace BaseFeatures {

class BaseAnimation;

template <typename Handle>
class BasicAnimationRegistry {
  public:
    // Inline: every Play registers.
    void Add(int key, Handle animation) {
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

    // Forgets the key and calls `each` with its animations in order.
    template <typename Each>
    void TakeKey(int key, Each&& each) {
        const std::size_t b = Find(key);
        if (b == kNotFound) return;
        const std::uint32_t chain = table_[b].head;
        EraseBucket(b);
        Release(chain, each);
    }

    // Forgets the animations of the key for which `drop` holds (and the key when none remain),
    // then calls `each` with them in order.
    template <typename Drop, typename Each>
    void RemoveIf(int key, Drop&& drop, Each&& each) {
        const std::size_t b = Find(key);
        if (b == kNotFound) return;
        std::uint32_t keptHead = kNone, keptTail = kNone, keptCount = 0;
        std::uint32_t dropHead = kNone, dropTail = kNone;
        for (std::uint32_t n = table_[b].head; n != kNone;) {
            const std::uint32_t next = nodes_[n].next;
            nodes_[n].next = kNone;
            if (drop(*nodes_[n].animation)) {
                Append(dropHead, dropTail, n);
            } else {
                Append(keptHead, keptTail, n);
                ++keptCount;
            }
            n = next;
        }
        if (keptHead == kNone) {
            EraseBucket(b);
        } else {
            table_[b].head = keptHead;
            table_[b].tail = keptTail;
            table_[b].count = keptCount;
        }
        Release(dropHead, each);
    }

    // Forgets every key for which `keep` does not hold and calls `each` with their animations.
    template <typename Keep, typename Each>
    void TakeAllBut(Keep&& keep, Each&& each) {
        std::uint32_t head = kNone, tail = kNone;
        bool erased = false;
        for (Bucket& bucket : table_) {
            if (bucket.head == kNone || keep(bucket.key)) continue;
            if (head == kNone) {
                head = bucket.head;
            } else {
                nodes_[tail].next = bucket.head;
            }
            tail = bucket.tail;
            bucket = Bucket{};
            --size_;
            erased = true;
        }
        if (erased) Rehash(table_.size());
        Release(head, each);
    }

    std::size_t Count(int key) const;
    bool Contains(int key) const { return Find(key) != kNotFound; }
    std::size_t KeyCount() const { return size_; }

  private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::size_t kNotFound = SIZE_MAX;

    struct Node {
        Handle animation{};
        std::uint32_t next = kNone;
    };
    struct Bucket {
        int key = 0;
        std::uint32_t head = kNone;  // kNone: the bucket is empty
        std::uint32_t tail = kNone;
        std::uint32_t count = 0;
    };

    std::size_t Home(int key) const {
        // Fibonacci hashing: the top bits of the product depend on every bit of the key.
        const std::uint32_t h = static_cast<std::uint32_t>(key) * 0x9E3779B1u;
        return static_cast<std::size_t>(h >> homeShift_);
    }
    std::size_t Find(int key) const;
    // Backward-shift deletion: the probe chains stay whole without tombstones.
    void EraseBucket(std::size_t b);
    void Rehash(std::size_t capacity);
    std::uint32_t NewNode(Handle animation) {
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
    void Append(std::uint32_t& head, std::uint32_t& tail, std::uint32_t n) {
        if (head == kNone) {
            head = n;
        } else {
            nodes_[tail].next = n;
        }
        tail = n;
    }

    // Walks a detached chain; nodes_ may grow under a callback, so no reference into it is kept.
    template <typename Each>
    void Release(std::uint32_t n, Each& each) {
        while (n != kNone) {
            const std::uint32_t next = nodes_[n].next;
            Handle animation = std::move(nodes_[n].animation);
            nodes_[n].animation = Handle{};
            nodes_[n].next = freeHead_;
            freeHead_ = n;
            each(animation);
            n = next;
        }
    }

    std::vector<Bucket> table_;  // power-of-two size, at most half full
    std::vector<Bucket> spare_;  // the other table of a rehash, kept for its capacity
    int homeShift_ = 32;         // 32 − log2 of the table size
    std::size_t size_ = 0;
    std::vector<Node> nodes_;
    std::uint32_t freeHead_ = kNone;
};

using AnimationRegistry = BasicAnimationRegistry<std::shared_ptr<BaseAnimation>>;

extern template class BasicAnimationRegistry<std::shared_ptr<BaseAnimation>>;

}  // namespace BaseFeatures
