#pragma once
// Where one property a controller animates lives in one animator's object tree. Resolved once
// when the animator binds (and again on Rebind), held through checked handles: a target destroyed
// since is skipped, never written.
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/CompiledClip.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Transform;
namespace render {
class MeshRenderer;
}
}  // namespace platform

namespace platform::anim {

struct PropertyBinding {
    Property property = Property::LocalPosition;
    ObjectRef<Transform> transform;
    ObjectRef<GameObject> object;
    ObjectRef<render::MeshRenderer> renderer;
    const std::string* materialProperty = nullptr;  // owned by the controller
};

// Looks the target up from `root`; logs what is missing (with `owner` for context) and leaves
// the binding empty then.
PropertyBinding ResolveBinding(const BindingTarget& target, Transform& root,
                               const std::string& owner);

// False when nothing was written (the target is missing or gone).
bool WriteBinding(const PropertyBinding& binding, const Value& value);

}  // namespace platform::anim
