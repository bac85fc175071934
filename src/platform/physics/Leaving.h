#pragma once
// Destroy is deferred to the end of the frame, but physics treats an object as gone at once.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform::physics {

// True once Destroy was called on the component, its object or any parent of its object.
inline bool IsLeaving(const Component& component) {
    if (component.IsDestroyPending()) return true;
    for (const GameObject* o = &component.gameObject(); o; o = o->Parent()) {
        if (o->IsDestroyPending()) return true;
    }
    return false;
}

}  // namespace platform::physics
