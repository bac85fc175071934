#pragma once
// Which collider pairs touch, step to step, so each pair enters once: a pair found in a step that
// was not touching in the step before is new. Pairs are keyed by the two instance ids.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace platform::physics {

class ContactTracker {
  public:
    struct Pair {
        ObjectRef<Collider> a;
        ObjectRef<Collider> b;
    };

    void BeginStep();
    // A pair touching in this step, in the order the step found them.
    void Touch(Collider& a, Collider& b);
    // Ends the step; the pairs that started touching in it, in the order found.
    const std::vector<Pair>& EndStep();
    // A collider that left the world: its pairs are over, so it enters again when it returns.
    void Forget(const Collider& collider);
    void Clear();

    std::size_t TouchingCount() const { return touching_.size(); }

  private:
    static std::uint64_t Key(const Collider& a, const Collider& b);

    std::vector<std::uint64_t> touching_;  // sorted keys of the last finished step
    std::vector<std::uint64_t> next_;      // keys found in this step, in order found
    std::vector<Pair> found_;              // pairs found in this step, parallel to next_
    std::vector<Pair> entering_;
};

// Calls OnTriggerEnter(other) on every active and enabled component of `self`'s object. Stops as
// soon as either collider leaves the world (a call may destroy or deactivate either object).
void DeliverTriggerEnter(const ObjectRef<Collider>& self, const ObjectRef<Collider>& other);

}  // namespace platform::physics
