#include "framework/tweens/AnimationPool.h"

#include <utility>

namespace BaseFeatures {
Timeline PoolBase::TimelineOf(BaseAnimation& a, const AnimationCurve& curve) {
    Timeline t;
    t.elapsed = a.elapsedTime;
    t.rate = a.StepRate();
    const Ease ease = Ease::For(curve);
    t.shape = ease.shape;
    t.curve = ease.curve;
    t.owner = &a;
    t.unscaled = a.unscaleTime;
    t.triggers = a.OnTriggerMethods != nullptr;
    return t;
}

std::uint32_t PoolBase::Enlist(AnimationPtr animation) {
    const auto entry = static_cast<std::uint32_t>(timelines_.size());
    BaseAnimation& a = *animation;
    timelines_.push_back(TimelineOf(a, *a.curve));
    held_.push_back(Held{std::move(animation), a.curve, true});
    a.pool_ = this;
    a.entry_ = entry;
    ++livePlays_;
    return entry;
}

void PoolBase::Replay(std::size_t entry) {
    Timeline& t = timelines_[entry];
    ++t.plays;
    ++livePlays_;
    Refresh(entry);
    t.elapsed = t.owner->elapsedTime;
}

void PoolBase::Refresh(std::size_t entry) {
    Timeline& t = timelines_[entry];
    BaseAnimation& a = *t.owner;
    held_[entry].curve = a.curve;
    const Timeline fresh = TimelineOf(a, *a.curve);
    t.rate = fresh.rate;
    t.shape = fresh.shape;
    t.curve = fresh.curve;
    t.unscaled = fresh.unscaled;
    t.triggers = fresh.triggers;
}

void PoolBase::MarkDead(std::size_t entry) {
    Held& h = held_[entry];
    if (!h.live) return;
    h.live = false;
    BaseAnimation& a = *timelines_[entry].owner;
    a.elapsedTime = timelines_[entry].elapsed;
    a.pool_ = nullptr;
    livePlays_ -= timelines_[entry].plays;
    ++dead_;
}

void PoolBase::MarkAllDead() {
    for (std::size_t i = 0; i < held_.size(); ++i) MarkDead(i);
}

void PoolBase::Collect(std::vector<AnimationPtr>& graveyard) {
    if (dead_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (!held_[i].live) {
            graveyard.push_back(std::move(held_[i].animation));
            continue;
        }
        if (i != kept) {
            timelines_[kept] = timelines_[i];
            held_[kept] = std::move(held_[i]);
            MoveTrack(i, kept);
            timelines_[kept].owner->entry_ = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    timelines_.resize(kept);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(kept), held_.end());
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
        --a.loop;
    } else if (!a.isCompleted) {
        a.InvokeComplete();
        a.Stop();
    }
}

}  // namespace BaseFeatures
