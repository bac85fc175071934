/*
 * Fills and clears the two static tables that the header's lookups read, one indexed by the
 * object's registry slot and the other by its transform's slot.
 */
#include "framework/tweens/TargetWatch.h"

namespace BaseFeatures {

void TargetWatch::Watch(platform::GameObject& object) {
    object.AddComponent<TargetWatch>()->Record(object);
}

TargetWatch::~TargetWatch() {
    // Either entry is cleared only while it still names this watch's own target, so a later one
    // that took over the slot keeps its entry.
    if (slot_ < watched_.size() && watched_[slot_] == object_) watched_[slot_] = nullptr;
    if (transformSlot_ < handles_.size() && handles_[transformSlot_].transformId == transformId_)
        handles_[transformSlot_] = Handle{};
}

void TargetWatch::Record(const platform::GameObject& object) {
    object_ = &object;
    slot_ = object.RegistrySlot();
    if (slot_ >= watched_.size()) watched_.resize(slot_ + 1, nullptr);
    watched_[slot_] = object_;
    platform::Transform& transform = object.transform();
    transformSlot_ = transform.RegistrySlot();
    transformId_ = transform.GetInstanceID();
    if (transformSlot_ >= handles_.size()) handles_.resize(transformSlot_ + 1);
    handles_[transformSlot_] = Handle{&transform, transformId_};
}

}  // namespace BaseFeatures
