#pragma once
// The driver's per-frame list of animation steps, in subscription order. A run covers the list as
// it stood when the run began: an animation subscribed during the run steps from the next run,
// one released during the run still steps in this one when it comes later. Instead of copying
// the list per frame, a run fixes its end index and released entries stay in place (and alive)
// until the run is over; the holes are closed afterwards. A steady run allocates nothing.
#include <cstddef>
#include <memory>
#include <vector>

namespace BaseFeatures {

class BaseAnimation;

class AnimationStepList {
  public:
    AnimationStepList() = default;
    AnimationStepList(const AnimationStepList&) = delete;
    AnimationStepList& operator=(const AnimationStepList&) = delete;
    ~AnimationStepList();

    void Subscribe(std::shared_ptr<BaseAnimation> animation);
    // Removes the most recent subscription of the animation; false when it has none.
    bool Unsubscribe(BaseAnimation& animation);
    void Invoke();
    void Clear();

    std::size_t Count() const { return entries_.size() - released_; }

  private:
    struct Entry {
        std::shared_ptr<BaseAnimation> animation;
        bool live = true;
    };
    void Compact();

    std::vector<Entry> entries_;
    std::vector<Entry> graveyard_;
    std::size_t released_ = 0;
    bool running_ = false;
    bool compacting_ = false;
};

}  // namespace BaseFeatures
