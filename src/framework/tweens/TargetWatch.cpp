#include "framework/tweens/TargetWatch.h"

namespace BaseFeatures {

void TargetWatch::Watch(platform::GameObject& object) {
    object.AddComponent<TargetWatch>()->Record(object);
}

TargetWatch::~TargetWatch() {
    if (slot_ < watched_.size() && watched_[slot_].object == object_) watched_[slot_] = Entry{};
}

void TargetWatch::Record(const platform::GameObject& object) {
    object_ = &object;
    slot_ = object.RegistrySlot();
    if (slot_ >= watched_.size()) watched_.resize(slot_ + 1);
    platform::Transform& transform = object.transform();
    watched_[slot_] = Entry{object_, &transform, transform.GetInstanceID()};
}

}  // namespace BaseFeatures
