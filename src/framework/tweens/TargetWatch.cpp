#include "framework/tweens/TargetWatch.h"

namespace BaseFeatures {

void TargetWatch::Ensure(platform::GameObject& object) {
    const std::uint32_t slot = object.RegistrySlot();
    if (slot < watched_.size() && watched_[slot] == object.RegistryGeneration()) return;
    object.AddComponent<TargetWatch>()->Record(object);
}

TargetWatch::~TargetWatch() {
    if (slot_ < watched_.size() && watched_[slot_] == generation_) watched_[slot_] = 0;
}

void TargetWatch::Record(const platform::GameObject& object) {
    slot_ = object.RegistrySlot();
    generation_ = object.RegistryGeneration();
    if (slot_ >= watched_.size()) watched_.resize(slot_ + 1, 0);
    watched_[slot_] = generation_;
}

}  // namespace BaseFeatures
