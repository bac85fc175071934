#include "framework/tweens/TargetWatch.h"

namespace BaseFeatures {

void TargetWatch::Watch(platform::GameObject& object) {
    object.AddComponent<TargetWatch>()->Record(object);
}

TargetWatch::~TargetWatch() {
    if (slot_ < watched_.size() && watched_[slot_] == object_) watched_[slot_] = nullptr;
}

void TargetWatch::Record(const platform::GameObject& object) {
    object_ = &object;
    slot_ = object.RegistrySlot();
    if (slot_ >= watched_.size()) watched_.resize(slot_ + 1, nullptr);
    watched_[slot_] = object_;
}

}  // namespace BaseFeatures
