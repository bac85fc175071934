#include "framework/tweens/AnimationStepList.h"

#include <iterator>
#include <utility>

#include "framework/tweens/BaseAnimation.h"

namespace BaseFeatures {

AnimationStepList::~AnimationStepList() {
    Clear();
    Compact();
}

void AnimationStepList::Subscribe(std::shared_ptr<BaseAnimation> animation) {
    animation->slots_.Push(static_cast<std::uint32_t>(entries_.size()));
    entries_.push_back(Entry{std::move(animation), true});
}

bool AnimationStepList::Unsubscribe(BaseAnimation& animation) {
    if (animation.slots_.Empty()) return false;
    const std::uint32_t slot = animation.slots_.PopLast();
    // Kept in place and alive: a run in progress still steps it, and the animation may be the
    // one calling us from its own step.
    entries_[slot].live = false;
    ++released_;
    return true;
}

void AnimationStepList::Invoke() {
    if (running_) return;
    if (released_ != 0) Compact();
    running_ = true;
    struct RunGuard {
        AnimationStepList& list;
        ~RunGuard() {
            list.running_ = false;
            if (list.released_ != 0) list.Compact();
        }
    } guard{*this};
    const std::size_t end = entries_.size();
    for (std::size_t i = 0; i < end; ++i) {
        // No reference into the vector survives the call: a step may subscribe and grow it.
        BaseAnimation* animation = entries_[i].animation.get();
        animation->UpdateOnBehaviour();
    }
}

void AnimationStepList::Clear() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.live) continue;
        e.live = false;
        e.animation->slots_.Clear();
        ++released_;
    }
    if (!running_) Compact();
}

void AnimationStepList::Compact() {
    if (compacting_) return;  // a destructor below released more; the next pass takes those
    compacting_ = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].live) continue;
        if (i != kept) {
            entries_[i].animation->slots_.Replace(static_cast<std::uint32_t>(i),
                                                  static_cast<std::uint32_t>(kept));
            std::swap(entries_[kept], entries_[i]);
        }
        ++kept;
    }
    // Released animations are freed only once the list is whole again: what their callbacks
    // captured may play or stop other animations while it is destroyed.
    const auto tail = entries_.begin() + static_cast<std::ptrdiff_t>(kept);
    graveyard_.insert(graveyard_.end(), std::make_move_iterator(tail),
                      std::make_move_iterator(entries_.end()));
    entries_.erase(tail, entries_.end());
    released_ = 0;
    graveyard_.clear();
    compacting_ = false;
}

}  // namespace BaseFeatures
