#pragma once
// Sits on every object a flat transform animation writes and counts the times any such object
// leaves the active hierarchy or is destroyed, so the step need not ask every frame whether each
// target still lives and shows: an animation that has not seen the latest count checks its target
// at its next write (writing nothing to a dead one, stopping on a hidden one). One watch per
// object; a copy of the object gets one of its own.
//
// What it cannot see: a transform swapped for another kind while an animation writes it (objects
// swap theirs when they are built, before anything animates them).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace BaseFeatures {

class TargetWatch : public platform::Component {
  public:
    static void Ensure(platform::GameObject& object) {
        if (!IsWatched(&object, object.RegistrySlot())) Watch(object);
    }
    // Asks without touching the object, which may have died since its slot was read: a dead
    // object is never watched, and a newer one in its slot and place takes nothing from it.
    static bool IsWatched(const platform::GameObject* object, std::uint32_t slot) {
        return slot < watched_.size() && watched_[slot] == object;
    }
    // A handle on `target`: the one a watch took of this very transform (instance ids are never
    // reused, so it names the live target), which spares the registry's look-up; a new one
    // otherwise. Found by the transform's own slot: a miss on its object need not come first.
    static platform::ObjectRef<platform::Transform> HandleOn(platform::Transform& target) {
        const std::uint32_t slot = target.RegistrySlot();
        if (slot < handles_.size() && handles_[slot].transformId == target.GetInstanceID())
            return handles_[slot].transform;
        return &target;
    }
    // Whether the watch of a live object still holds the handle it took of the transform with
    // this slot and id: read where HandleOn just looked, so Play finds it in the cache.
    static bool HoldsHandle(std::uint32_t transformSlot, int transformId) {
        return transformSlot < handles_.size() &&
               handles_[transformSlot].transformId == transformId;
    }
    // Starts at 1, so a track that saw 0 checks at once.
    static std::uint32_t ChangeCount() { return changeCount_; }

    TargetWatch() = default;
    TargetWatch(const TargetWatch&) = delete;
    TargetWatch& operator=(const TargetWatch&) = delete;
    ~TargetWatch() override;

    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<TargetWatch>();
    }

  protected:
    void Awake() override { Record(gameObject()); }
    void OnDisable() override { ++changeCount_; }
    // Also after OnDisable: an object destroyed while hidden reports no second disable.
    void OnDestroy() override { ++changeCount_; }

  private:
    static void Watch(platform::GameObject& object);
    void Record(const platform::GameObject& object);

    struct Handle {
        platform::ObjectRef<platform::Transform> transform;
        int transformId = 0;
    };

    inline static std::uint32_t changeCount_ = 1;
    // By the registry slot of each watched object, the object: a first Play on a target asks here
    // instead of searching the object's components. A watch leaves with its object (or alone), so
    // an entry never names a dead object, and a later object in the same slot and place is not
    // mistaken for it.
    inline static std::vector<const platform::GameObject*> watched_;
    // By the registry slot of each watched object's transform, a handle on it, taken when the
    // watch was made; whether it still stands is what Play and the writes ask.
    inline static std::vector<Handle> handles_;
    const platform::GameObject* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t transformSlot_ = 0;
    int transformId_ = 0;
};

}  // namespace BaseFeatures
