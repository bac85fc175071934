/*
 * Retires timelines in two phases: MarkDead only clears the live flag, so entry indices stay valid
 * during a step, and Collect later compacts timelines and tracks together and renumbers the
 * survivors. Replay and Refresh copy an animation's current settings into its entry. EndCycle
 * rewinds or completes a finished cycle.
 */
#include "framework/tweens/AnimationPool.h"

#include <utility>

namespace BaseFeatures {

void PoolBase::Replay(std::size_t entry) {
    Timeline& t = timelines_[entry];
    ++t.plays;
    ++livePlays_;
    Refresh(entry);
    t.elapsed = t.owner->elapsedTime;
}

void PoolBase::Refresh(std::size_t entry) {
    Timeline& t = timelines_[entry];
    const Timeline fresh = TimelineOf(*t.owner);
    t.rate = fresh.rate;
    t.shape = fresh.shape;
    t.curve = fresh.curve;
    t.unscaled = fresh.unscaled;
    // The short path steps an entry once, so one with two plays must leave it.
    t.plain = fresh.plain && t.plays == 1;
}

void PoolBase::MarkDead(std::size_t entry) {
    Timeline& t = timelines_[entry];
    if (!t.live) return;
    t.live = false;
    BaseAnimation& a = *t.owner;
    a.elapsedTime = t.elapsed;
    a.pool_ = nullptr;
    livePlays_ -= t.plays;
    ++dead_;
}

void PoolBase::MarkAllDead() {
    for (std::size_t i = 0; i < timelines_.size(); ++i) MarkDead(i);
}

void PoolBase::Collect(std::vector<AnimationPtr>& graveyard) {
    if (dead_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timelines_.size(); ++i) {
        if (!timelines_[i].live) {
            BaseAnimation& a = *timelines_[i].owner;
            // An animation marked dead and played again before collection has two entries: the
            // count drops from 2 to 1 at the first, and the last gives up the hold.
            if (--a.entries_ == 0) graveyard.push_back(std::move(a.heldByRunner_));
            continue;
        }
        if (i != kept) {
            timelines_[kept] = timelines_[i];
            MoveTrack(i, kept);
            timelines_[kept].owner->entry_ = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    timelines_.resize(kept);
    DropTracksFrom(kept);
    dead_ = 0;
}

void PoolBase::EndCycle(std::size_t entry) {
    BaseAnimation& a = *timelines_[entry].owner;
    if (a.loop < 0) {
        timelines_[entry].elapsed = 0.0f;
        a.InvokeComplete();
    } else if (a.loop > 0) {
        timelines_[entry].elapsed = 0.0f;
        // A loop of 2 runs three cycles: 2 to 1, 1 to 0, then completion.
        --a.loop;
    } else if (!a.isCompleted) {
        a.InvokeComplete();
        a.Stop();
    }
}

}  // namespace BaseFeatures
