#pragma once
// The playing animations of one kind, in play order: a flat array of timelines (elapsed time,
// precomputed rate, ease) beside a flat array of the kind's own per-frame data, stepped by a loop
// that knows the kind, so no animation costs a virtual call or a time read of its own.
//
// A kind is a struct with a `Track` (its per-frame data, made at Play) and
//   static void Apply(Track&, BaseAnimation& owner, float factor)
// for the shared timeline, or instead, with `kOwnTimeline`,
//   static void Advance(PoolBase&, std::size_t entry, float deltaTime)
// for kinds that run their timeline themselves. A kind whose Apply only writes its target (and at
// most stops its own animation), calling nothing that could play or stop others, says so with
// `kApplyOnlyWrites`; its entries then step in a loop that keeps its place in the arrays.
//
// Anything a step calls back (triggers, completions, updates of free kinds) may play or stop
// animations and so grow these arrays: no reference into them is held across such a call.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/Ease.h"

namespace BaseFeatures {

struct FrameTime {
    float scaled = 0.0f;
    float unscaled = 0.0f;
};

// Packed to 32 bytes: the step walks these one after the other.
struct Timeline {
    const AnimationCurve* curve = nullptr;  // for keyed shapes; the animation holds it
    BaseAnimation* owner = nullptr;         // held by the runner through the animation itself
    float elapsed = 0.0f;
    float rate = 1.0f;        // normalized time per second: speed / duration
    std::uint32_t plays = 1;  // an animation played again while playing steps once more a frame
    EaseShape shape = EaseShape::Keyed;
    bool unscaled = false;
    bool plain = true;  // played once, without triggers: the step's short path asks only this
    bool live = true;   // false from a stop or kill until the next collection

    BaseFeatures::Ease Ease() const { return {shape, curve}; }
    float Eased(float t) const { return Ease()(t); }
    // 0 <= elapsed < 1 in one integer comparison: the bits of a float from +0 up order as the
    // float does, and those of a negative one (-0 included) or of NaN lie above the bits of 1.
    bool InCycle() const { return std::bit_cast<std::uint32_t>(elapsed) < 0x3f800000u; }
};
static_assert(sizeof(Timeline) <= 32);

class PoolBase {
  public:
    virtual ~PoolBase() = default;

    // Steps the first `end` entries, those that stood when the run began.
    virtual void Step(std::size_t end, const FrameTime& time) = 0;

    std::size_t Size() const { return timelines_.size(); }
    std::size_t LivePlays() const { return livePlays_; }
    bool HasDead() const { return dead_ != 0; }
    Timeline& TimelineAt(std::size_t entry) { return timelines_[entry]; }
    const Timeline& TimelineAt(std::size_t entry) const { return timelines_[entry]; }
    std::uint32_t Plays(std::size_t entry) const { return timelines_[entry].plays; }

    // Played again while playing: restarts the shared timeline with the current settings.
    void Replay(std::size_t entry);
    // Takes the animation's settings anew (a setter ran while it plays).
    void Refresh(std::size_t entry);
    // Leaves the entry in place and alive until the next collection; its animation takes its
    // elapsed time back and counts as not subscribed from now on.
    void MarkDead(std::size_t entry);
    void MarkAllDead();
    // Closes the holes of dead entries in order and hands their animations to `graveyard`.
    void Collect(std::vector<AnimationPtr>& graveyard);

  protected:
    static Timeline TimelineOf(BaseAnimation& animation) {
        return TimelineOf(animation, animation.StepRate());
    }
    static Timeline TimelineOf(BaseAnimation& animation, float rate) {
        Timeline t;
        t.elapsed = animation.elapsedTime;
        t.rate = rate;
        t.shape = animation.shape_;
        t.curve = animation.curve.get();
        t.owner = &animation;
        t.unscaled = animation.unscaleTime;
        t.plain = !HasTriggers(animation);
        return t;
    }
    // Play made the animation hold itself; it lets go once no pool entry, live or waiting for
    // collection, names it. Inline: every first Play enlists.
    std::uint32_t Enlist(BaseAnimation& animation, float rate) {
        const auto entry = static_cast<std::uint32_t>(timelines_.size());
        // Built in place: a timeline built aside stays in registers across the vector's growth.
        Timeline& t = timelines_.emplace_back();
        t.curve = animation.curve.get();
        t.owner = &animation;
        t.elapsed = animation.elapsedTime;
        t.rate = rate;
        t.shape = animation.shape_;
        t.unscaled = animation.unscaleTime;
        t.plain = !HasTriggers(animation);
        ++animation.entries_;
        animation.pool_ = this;
        animation.entry_ = entry;
        ++livePlays_;
        return entry;
    }
    static float RateOf(const BaseAnimation& animation) { return animation.StepRate(); }
    static bool HasTriggers(const BaseAnimation& animation) {
        return animation.OnTriggerMethods != nullptr;
    }
    virtual void MoveTrack(std::size_t from, std::size_t to) = 0;
    virtual void DropTracksFrom(std::size_t size) = 0;

    // The shared timeline's rare turns, out of line: triggers and the end of a cycle.
    static void FireTriggers(BaseAnimation& owner, float elapsed) { owner.Trigger(elapsed); }
    void EndCycle(std::size_t entry);
    static void StopOwner(BaseAnimation& owner) { owner.Stop(); }

    std::vector<Timeline> timelines_;
    std::size_t livePlays_ = 0;
    std::size_t dead_ = 0;
};

template <typename Kind>
class AnimationPool final : public PoolBase {
  public:
    using Track = typename Kind::Track;

    // The new entry's track, to be filled at once (before anything else enters the pool).
    Track& Add(BaseAnimation& animation) { return Add(animation, RateOf(animation)); }
    // The same for a caller that knows the animation's rate without asking its class.
    Track& Add(BaseAnimation& animation, float rate) {
        Track& track = tracks_.emplace_back();
        Enlist(animation, rate);
        return track;
    }

    Track& TrackAt(std::size_t entry) { return tracks_[entry]; }

    void Step(std::size_t end, const FrameTime& time) override {
        const float deltas[2] = {time.scaled, time.unscaled};
        for (std::size_t i = 0; i < end; ++i) {
            if constexpr (kApplyOnlyWrites) {
                i = StepPlainRun(i, end, deltas);
                if (i == end) return;
            } else if constexpr (!Kind::kOwnTimeline) {
                // Nearly every entry: played once, no triggers, inside its cycle.
                Timeline& t = timelines_[i];
                if (t.plain && t.InCycle()) {
                    const float next = t.elapsed + deltas[t.unscaled] * t.rate;
                    t.elapsed = next;
                    Kind::Apply(tracks_[i], *t.owner, t.Eased(next));
                    continue;
                }
            }
            for (std::uint32_t p = 0; p < timelines_[i].plays; ++p) {
                const float dt = deltas[timelines_[i].unscaled];
                if constexpr (Kind::kOwnTimeline) {
                    Kind::Advance(*this, i, dt);
                } else {
                    StepShared(i, dt);
                }
            }
        }
    }

  private:
    static constexpr bool kApplyOnlyWrites = requires { requires Kind::kApplyOnlyWrites; };

    // Steps the entries from `i` on for as long as each is plain and inside its cycle, and
    // returns the first one that is not (or `end`). Nothing in such a step can grow the arrays,
    // so the loop walks them by pointer.
    [[gnu::always_inline]] std::size_t StepPlainRun(std::size_t i, std::size_t end,
                                                    const float (&deltas)[2]) {
        Timeline* t = timelines_.data() + i;
        Track* track = tracks_.data() + i;
        for (; i < end; ++i, ++t, ++track) {
            if (!t->plain || !t->InCycle()) break;
            const float next = t->elapsed + deltas[t->unscaled] * t->rate;
            t->elapsed = next;
            Kind::Apply(*track, *t->owner, t->Eased(next));
        }
        return i;
    }

    // A cycle runs 0..1 after a delay below 0; the step past its end restarts or completes it,
    // adding no time, so a cycle lasts its duration plus one frame.
    void StepShared(std::size_t i, float dt) {
        Timeline& t = timelines_[i];
        const float e = t.elapsed;
        if (e >= 0.0f && e < 1.0f) {
            const float next = e + dt * t.rate;
            t.elapsed = next;
            if (HasTriggers(*t.owner)) {
                FireTriggers(*t.owner, next);
                Timeline& after = timelines_[i];
                Kind::Apply(tracks_[i], *after.owner, after.Eased(next));
                return;
            }
            Kind::Apply(tracks_[i], *t.owner, t.Eased(next));
            return;
        }
        if (e < 0.0f) {
            t.elapsed = e + dt * t.rate;
            Kind::Apply(tracks_[i], *t.owner, t.Eased(0.0f));
            return;
        }
        EndCycle(i);
    }

    void MoveTrack(std::size_t from, std::size_t to) override {
        tracks_[to] = std::move(tracks_[from]);
    }
    void DropTracksFrom(std::size_t size) override {
        tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(size), tracks_.end());
    }

    std::vector<Track> tracks_;
};

// Kinds whose data stay on the animation: the step calls the class's own OnUpdate by name, which
// the compiler binds without a virtual call.
template <typename A>
struct OwnDataKind {
    static constexpr bool kOwnTimeline = false;
    struct Track {};
    static void Apply(Track&, BaseAnimation& owner, float factor) {
        static_cast<A&>(owner).A::OnUpdate(factor);
    }
};

// Animations of classes the pools do not know (made by callers): one virtual call a step.
struct AnyKind {
    static constexpr bool kOwnTimeline = false;
    struct Track {};
    static void Apply(Track&, BaseAnimation& owner, float factor) { owner.OnUpdate(factor); }
};

}  // namespace BaseFeatures
