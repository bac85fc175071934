#pragma once
// The one owner of the playing animations: a pool per kind, made on a kind's first Play here and
// stepped in that order, animations within a pool in play order. A run steps every pool once with
// the frame time read once; it covers the pools as they stood when it
// began (an animation played during the run steps from the next one, one stopped or killed
// during the run still steps in it when it comes later). Stops and kills only mark; the next
// run, or the end of the current one, collects, and frees the animations only once every pool is
// whole again, since what their callbacks captured may play or stop others as it is destroyed.
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/tweens/AnimationPool.h"

namespace BaseFeatures {

class AnimationRunner {
  public:
    AnimationRunner() = default;
    AnimationRunner(const AnimationRunner&) = delete;
    AnimationRunner& operator=(const AnimationRunner&) = delete;
    ~AnimationRunner();

    template <typename Kind>
    AnimationPool<Kind>& Pool() {
        const std::size_t id = KindId<Kind>();
        if (id >= pools_.size()) pools_.resize(id + 1);
        if (!pools_[id]) {
            pools_[id] = std::make_unique<AnimationPool<Kind>>();
            order_.push_back(id);
        }
        return static_cast<AnimationPool<Kind>&>(*pools_[id]);
    }

    void Run();
    // Marks everything; collects at once unless a run is under way.
    void Clear();
    // Plays being stepped: an animation played twice counts twice.
    std::size_t Count() const;

  private:
    static std::size_t NextKindId();
    template <typename Kind>
    static std::size_t KindId() {
        static const std::size_t id = NextKindId();
        return id;
    }
    void Collect();

    std::vector<std::unique_ptr<PoolBase>> pools_;  // by kind id; null for kinds not played yet
    std::vector<std::size_t> order_;                // kind ids in the order their pools were made
    std::vector<std::size_t> ends_;                 // by position in order_, fixed as a run begins
    std::vector<AnimationPtr> graveyard_;
    bool running_ = false;
    bool collecting_ = false;
};

// For the catalogue's kinds that keep their data on the animation: their own pool when `self` is
// exactly an `A`, the pool of unknown classes for anything derived from it.
template <typename A>
void JoinOwnDataPool(AnimationRunner& runner, AnimationPtr self) {
    const BaseAnimation& animation = *self;
    if (typeid(animation) == typeid(A)) {
        runner.Pool<OwnDataKind<A>>().Add(std::move(self));
    } else {
        runner.Pool<AnyKind>().Add(std::move(self));
    }
}

}  // namespace BaseFeatures
