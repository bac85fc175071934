#pragma once
// The keys the playing animations registered under, for kills by key. Every Play registers, so
// this sits on the hottest path of making a tween: each animation is its own list link (it lives
// at least as long as its registration, since the runner holds it), and a Play touches only its
// key's bucket and the animation it writes anyway. A table of keys with open addressing, at most
// half full; once it has grown to the most keys at once, registering allocates nothing.
//
// An animation played again under its key counts once more there; the key's count is what Play
// registered, the animations stand in it once each, newest first (nothing depends on that order).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/tweens/BaseAnimation.h"

namespace BaseFeatures {

class AnimationKeyIndex {
  public:
    // Inline: every Play registers.
    void Add(int key, BaseAnimation& animation) {
        if (animation.keyPlays_ != 0) {
            if (animation.keyIndexed_ == key) {
                ++animation.keyPlays_;
                ++table_[Find(key)].count;
                return;
            }
            Forget(animation);  // a class whose key changed while it plays: the newest key holds
        }
        if ((size_ + 1) * 2 > table_.size()) Grow();
        const std::size_t mask = table_.size() - 1;
        std::size_t b = Home(key);
        while (table_[b].head && table_[b].key != key) b = (b + 1) & mask;
        Bucket& bucket = table_[b];
        if (!bucket.head) {
            bucket.key = key;
            bucket.count = 0;
            ++size_;
        }
        animation.keyNext_ = bucket.head;
        animation.keyPlays_ = 1;
        animation.keyIndexed_ = key;
        bucket.head = &animation;
        ++bucket.count;
    }

    // Forgets the key and calls `each` with its animations.
    template <typename Each>
    void TakeKey(int key, Each&& each) {
        const std::size_t b = Find(key);
        if (b == kNotFound) return;
        BaseAnimation* chain = table_[b].head;
        EraseBucket(b);
        Release(chain, each);
    }

    // Forgets the animations of the key for which `drop` holds (and the key when none remain),
    // then calls `each` with them.
    template <typename Drop, typename Each>
    void RemoveIf(int key, Drop&& drop, Each&& each) {
        const std::size_t b = Find(key);
        if (b == kNotFound) return;
        BaseAnimation* kept = nullptr;
        BaseAnimation* dropped = nullptr;
        std::uint32_t keptCount = 0;
        for (BaseAnimation* a = table_[b].head; a;) {
            BaseAnimation* next = a->keyNext_;
            if (drop(static_cast<const BaseAnimation&>(*a))) {
                a->keyNext_ = dropped;
                dropped = a;
            } else {
                a->keyNext_ = kept;
                kept = a;
                keptCount += a->keyPlays_;
            }
            a = next;
        }
        if (kept) {
            table_[b].head = kept;
            table_[b].count = keptCount;
        } else {
            EraseBucket(b);
        }
        Release(dropped, each);
    }

    // Forgets every key for which `keep` does not hold and calls `each` with their animations.
    template <typename Keep, typename Each>
    void TakeAllBut(Keep&& keep, Each&& each) {
        // Detached first: a callback that takes keys in bulk again finds an empty list here.
        std::vector<BaseAnimation*> chains;
        chains.swap(taken_);
        chains.clear();
        for (Bucket& bucket : table_) {
            if (!bucket.head || keep(bucket.key)) continue;
            chains.push_back(bucket.head);
            bucket = Bucket{};
            --size_;
        }
        if (size_ != 0 && !chains.empty()) Rebuild();
        for (BaseAnimation* chain : chains) Release(chain, each);
        chains.clear();
        taken_.swap(chains);
    }

    // Takes the animation out of the key it stands under, if any.
    void Forget(BaseAnimation& animation);

    std::size_t Count(int key) const {
        const std::size_t b = Find(key);
        return b == kNotFound ? 0 : table_[b].count;
    }
    bool Contains(int key) const { return Find(key) != kNotFound; }
    std::size_t KeyCount() const { return size_; }

  private:
    static constexpr std::size_t kNotFound = SIZE_MAX;

    struct Bucket {
        int key = 0;
        std::uint32_t count = 0;        // Plays registered under the key
        BaseAnimation* head = nullptr;  // nullptr: the bucket is empty
    };

    // Runs of eight neighbouring keys share a block of buckets (two cache lines), and blocks are
    // spread by Fibonacci hashing of the rest: instance ids come in runs, as objects are made,
    // so tweens played over a row of objects touch few lines, while keys far apart still spread
    // over the whole table.
    std::size_t Home(int key) const {
        const auto k = static_cast<std::uint32_t>(key);
        const std::uint32_t block = ((k >> 3) * 0x9E3779B1u) >> blockShift_;
        return (static_cast<std::size_t>(block) << 3) | (k & 7u);
    }
    std::size_t Find(int key) const {
        if (table_.empty()) return kNotFound;
        const std::size_t mask = table_.size() - 1;
        for (std::size_t b = Home(key);; b = (b + 1) & mask) {
            if (!table_[b].head) return kNotFound;
            if (table_[b].key == key) return b;
        }
    }
    // Backward-shift deletion: the probe chains stay whole without tombstones.
    void EraseBucket(std::size_t b);
    void Grow();
    // Puts the buckets still standing back on their probe paths, in the same table.
    void Rebuild();
    void Place(const Bucket& bucket);

    // Walks a detached chain; each animation is out of the index before `each` sees it.
    template <typename Each>
    static void Release(BaseAnimation* a, Each& each) {
        while (a) {
            BaseAnimation* next = a->keyNext_;
            a->keyNext_ = nullptr;
            a->keyPlays_ = 0;
            each(a);
            a = next;
        }
    }

    std::vector<Bucket> table_;  // power-of-two size, at least 64, at most half full
    std::vector<Bucket> spare_;  // kept buckets during a rebuild, kept for its capacity
    std::vector<BaseAnimation*> taken_;
    int blockShift_ = 32;  // 32 − log2 of the number of blocks
    std::size_t size_ = 0;
};

}  // namespace BaseFeatures
