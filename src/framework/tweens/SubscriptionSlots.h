#pragma once
// Where an animation sits in the driver's step list, one index per time it was played. Nearly
// every animation is played once, so the first index lives inline and only repeats spill over.
#include <cassert>
#include <cstdint>
#include <vector>

namespace BaseFeatures {

class SubscriptionSlots {
  public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    std::size_t Count() const { return first_ == kNone ? 0 : 1 + more_.size(); }
    bool Empty() const { return first_ == kNone; }

    // Indices arrive in increasing order, so the last one is the most recent subscription.
    void Push(std::uint32_t slot) {
        if (first_ == kNone) {
            first_ = slot;
        } else {
            more_.push_back(slot);
        }
    }
    std::uint32_t PopLast() {
        assert(!Empty());
        if (more_.empty()) {
            const std::uint32_t slot = first_;
            first_ = kNone;
            return slot;
        }
        const std::uint32_t slot = more_.back();
        more_.pop_back();
        return slot;
    }
    void Replace(std::uint32_t from, std::uint32_t to) {
        if (first_ == from) {
            first_ = to;
            return;
        }
        for (std::uint32_t& s : more_) {
            if (s == from) {
                s = to;
                return;
            }
        }
        assert(false && "slot not held");
    }
    void Clear() {
        first_ = kNone;
        more_.clear();
    }

  private:
    std::uint32_t first_ = kNone;
    std::vector<std::uint32_t> more_;
};

}  // namespace BaseFeatures
