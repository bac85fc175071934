/*
 * Finds the collider pairs that began touching in a step and delivers the trigger calls. A step
 * runs BeginStep, then Touch for each pair found, then EndStep, which compares the found keys with
 * those of the step before and keeps them for the next. Pairs are held as ObjectRefs, because a
 * delivered call may remove either collider.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform::physics {

std::uint64_t ContactTracker::Key(const Collider& a, const Collider& b) {
    auto ida = static_cast<std::uint32_t>(a.GetInstanceID());
    auto idb = static_cast<std::uint32_t>(b.GetInstanceID());
    // The smaller id goes into the high half, so ids 7 and 3 give the same key in either order: 3
    // above, 7 below.
    if (ida > idb) std::swap(ida, idb);
    return (static_cast<std::uint64_t>(ida) << 32) | idb;
}

void ContactTracker::BeginStep() {
    next_.clear();
    found_.clear();
}

void ContactTracker::Touch(Collider& a, Collider& b) {
    next_.push_back(Key(a, b));
    found_.push_back(Pair{ObjectRef<Collider>(&a), ObjectRef<Collider>(&b)});
}

const std::vector<ContactTracker::Pair>& ContactTracker::EndStep() {
    entering_.clear();
    for (std::size_t i = 0; i < next_.size(); ++i) {
        const std::uint64_t key = next_[i];
        // Needs touching_ sorted. If the last step had pairs P and Q and this one has Q and R,
        // only R enters; P is dropped and would enter again later.
        if (std::binary_search(touching_.begin(), touching_.end(), key)) continue;
        // Found twice in one step (two bodies meeting): it enters once.
        if (std::find(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(i), key) !=
            next_.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        entering_.push_back(found_[i]);
    }
    touching_.assign(next_.begin(), next_.end());
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
    // The reference is to a member that the next EndStep or Clear empties, so deliver or copy the
    // pairs before then.
    return entering_;
}

void ContactTracker::Forget(const Collider& collider) {
    const auto id = static_cast<std::uint32_t>(collider.GetInstanceID());
    // Erasing keeps the remaining keys in order, so the binary search in EndStep still works.
    std::erase_if(touching_, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == id ||
               static_cast<std::uint32_t>(key & 0xffffffffu) == id;
    });
}

void ContactTracker::Clear() {
    touching_.clear();
    next_.clear();
    found_.clear();
    entering_.clear();
}

void DeliverTriggerEnter(const ObjectRef<Collider>& self, const ObjectRef<Collider>& other) {
    // Goes by index and fetches the list again each turn, since a call may add or remove
    // components and leave an iterator dangling. It serves one direction only; the other collider
    // needs its own call with the arguments swapped.
    for (std::size_t i = 0;; ++i) {
        Collider* me = self.Get();
        Collider* them = other.Get();
        if (!me || !them || !me->InWorld() || !them->InWorld()) return;
        const auto& components = me->gameObject().Components();
        if (i >= components.size()) return;
        Component* c = components[i].get();
        if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        c->OnTriggerEnter(*them);
    }
}

}  // namespace platform::physics
