#pragma once
// The one owner of the playing animations: a pool per kind, made on a kind's first Play here and
// stepped in that order, animations within a pool in play order. A run steps every pool once with
// the frame time read once; it covers the pools as they stood when it
// began (an animation played during the run steps from the next one, one stopped or killed
// during the run still steps in it when it comes later). Stops and kills only mark; the next
// run, or the end of the current one, collects, and frees the animations only once every pool is
// whole again, since what their callbacks captured may play or stop others as it is destroyed.
//
// It also keeps the keys the playing animations registered under, for kills by key, and the keys
// that survive KillAll. Animations reach the runner of the one driver through Live and Ending
// and never the driver itself; the driver installs its runner and makes itself on first need.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/tweens/AnimationKeyIndex.h"
#include "framework/tweens/AnimationPool.h"
#include "platform/core/Object.h"

namespace BaseFeatures {

class AnimationRunner {
  public:
    AnimationRunner() = default;
    AnimationRunner(const AnimationRunner&) = delete;
    AnimationRunner& operator=(const AnimationRunner&) = delete;
    ~AnimationRunner();

    // Every first Play asks: the pool last found for the kind is remembered with the serial of
    // its runner, so a runner made later (at an address a gone one had) finds its own.
    template <typename Kind>
    AnimationPool<Kind>& Pool() {
        if (PoolCache<Kind>::serial == serial_) [[likely]]
            return *PoolCache<Kind>::pool;
        return FindPool<Kind>();
    }

    void Run();
    // Marks everything; collects at once unless a run is under way.
    void Clear();
    // Plays being stepped: an animation played twice counts twice.
    std::size_t Count() const;

    // The runner of the live driver (not about to go), made on first need so that animations
    // played before start-up made one still run; nullptr only without a running engine.
    static AnimationRunner* Live() {
        if (installed_ && !installed_->host_->IsDestroyPending()) return installed_;
        return MakeLive();
    }
    // The driver's runner until the driver is gone, also while its destroy is pending: what must
    // leave the key registry (a stopped animation) leaves it through this one.
    static AnimationRunner* Ending() { return installed_; }
    // The driver's side: `host` is the object whose pending destroy ends Live for this runner.
    void Install(const platform::Object& host);
    void Uninstall();

    // A Play under `key`; every Play registers, so one animation may stand there twice.
    void Register(int key, BaseAnimation& animation) { keys_.Add(key, animation); }
    // Takes every animation of the key out of its pool and forgets the key; no callback.
    void KillKey(int key);
    // Forgets the completed animations of the key.
    void CleanUp(int key);
    // KillKey for every key that was not marked to survive.
    void KillAllButSurvivors();
    // Takes every registered animation out, survivors included (the driver ends).
    void KillEveryKey();
    void SetSurvives(int key);
    bool Survives(int key) const;
    std::size_t RegisteredCount(int key) const { return keys_.Count(key); }
    bool IsRegistered(int key) const { return keys_.Contains(key); }

  private:
    // Defined with the driver, which makes itself there.
    static AnimationRunner* MakeLive();
    static std::size_t NextKindId();
    template <typename Kind>
    static std::size_t KindId() {
        static const std::size_t id = NextKindId();
        return id;
    }
    template <typename Kind>
    struct PoolCache {
        inline static std::uint64_t serial = 0;
        inline static AnimationPool<Kind>* pool = nullptr;
    };
    template <typename Kind>
    AnimationPool<Kind>& FindPool() {
        const std::size_t id = KindId<Kind>();
        if (id >= pools_.size()) pools_.resize(id + 1);
        if (!pools_[id]) {
            pools_[id] = std::make_unique<AnimationPool<Kind>>();
            order_.push_back(id);
        }
        auto& pool = static_cast<AnimationPool<Kind>&>(*pools_[id]);
        PoolCache<Kind>::serial = serial_;
        PoolCache<Kind>::pool = &pool;
        return pool;
    }
    static std::uint64_t NextSerial();
    void Collect();

    std::vector<std::unique_ptr<PoolBase>> pools_;  // by kind id; null for kinds not played yet
    std::vector<std::size_t> order_;                // kind ids in the order their pools were made
    std::vector<std::size_t> ends_;                 // by position in order_, fixed as a run begins
    std::vector<AnimationPtr> graveyard_;
    AnimationKeyIndex keys_;
    std::vector<int> survivors_;
    const platform::Object* host_ = nullptr;
    const std::uint64_t serial_ = NextSerial();
    inline static AnimationRunner* installed_ = nullptr;
    bool running_ = false;
    bool collecting_ = false;
};

template <typename ApplyStart, typename Join>
inline std::shared_ptr<BaseAnimation> BaseAnimation::PlayWith(int key, ApplyStart&& applyStart,
                                                              Join&& join) {
    std::shared_ptr<BaseAnimation> self = SelfForPlay();
    if (!self) return self;
    isCompleted = false;
    elapsedTime = -delay;
    applyStart();
    // A target hidden in the hierarchy stopped it just now; registering it anyway would leave a
    // stopped animation stepping (and moving its target) once the target is shown again.
    if (isCompleted) return self;
    AnimationRunner* runner = AnimationRunner::Live();
    if (!runner) return self;
    runner->Register(key, *this);
    if (pool_) {
        pool_->Replay(entry_);
    } else {
        // The runner owns what it steps through the animation itself, so a pool entry is plain
        // data; the hold ends when the last entry naming it is collected.
        if (!heldByRunner_) heldByRunner_ = self;
        join(*runner);
    }
    return self;
}

// For the catalogue's kinds that keep their data on the animation: their own pool when `self` is
// exactly an `A`, the pool of unknown classes for anything derived from it.
template <typename A>
void JoinOwnDataPool(AnimationRunner& runner, BaseAnimation& self) {
    const BaseAnimation& animation = self;
    if (typeid(animation) == typeid(A)) {
        runner.Pool<OwnDataKind<A>>().Add(self);
    } else {
        runner.Pool<AnyKind>().Add(self);
    }
}

}  // namespace BaseFeatures
