/*
 * Ties the entries of a controller's binding table to real objects and writes sampled values to
 * them. ResolveBinding does the lookup by path and fills only the handle that the property kind
 * needs; WriteBinding switches on the same kind and reads that handle back. A new property kind
 * therefore needs a case in both switches, and a name for the log.
 */
#include "platform/anim/PropertyBinding.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace platform::anim {
namespace {

const char* PropertyName(Property p) {
    switch (p) {
        case Property::LocalPosition:
            return "position";
        case Property::LocalEulerAngles:
            return "rotation";
        case Property::LocalScale:
            return "scale";
        case Property::MaterialColor:
            return "material colour";
        case Property::MaterialFloat:
            return "material float";
        case Property::Active:
            return "active flag";
    }
    // Reached only for a value outside the cases above.
    return "property";
}

}  // namespace

PropertyBinding ResolveBinding(const BindingTarget& target, Transform& root,
                               const std::string& owner) {
    PropertyBinding out;
    out.property = target.property;
    // An empty path means the root object itself.
    Transform* found = target.path.empty() ? &root : root.Find(target.path);
    if (!found) {
        Debug::LogWarning(fmt::format("Animator on '{}': no object at '{}' for its {}; skipped",
                                      owner, target.path, PropertyName(target.property)));
        // The result still carries its property, but its handles are empty, so a later write
        // returns false.
        return out;
    }
    switch (target.property) {
        case Property::LocalPosition:
        case Property::LocalEulerAngles:
        case Property::LocalScale:
            out.transform.Reset(found);
            break;
        case Property::Active:
            out.object.Reset(&found->gameObject());
            break;
        case Property::MaterialColor:
        case Property::MaterialFloat:
            if (auto* r = found->gameObject().GetComponent<render::MeshRenderer>()) {
                // The renderer's own copy, so animating it leaves other users of the material
                // alone.
                r->material();
                out.renderer.Reset(r);
                // Points into the target that was passed in, so that target must outlive the
                // binding and stay where it is; a temporary would leave a dangling pointer.
                out.materialProperty = &target.materialProperty;
            } else {
                Debug::LogWarning(fmt::format(
                    "Animator on '{}': '{}' has no mesh renderer for its {} '{}'; skipped", owner,
                    target.path, PropertyName(target.property), target.materialProperty));
            }
            break;
    }
    return out;
}

bool WriteBinding(const PropertyBinding& binding, const Value& v) {
    switch (binding.property) {
        case Property::LocalPosition:
        case Property::LocalEulerAngles:
        case Property::LocalScale: {
            Transform* t = binding.transform.Get();
            if (!t) return false;
            // Only the first three numbers matter for a transform; the fourth is ignored.
            const glm::vec3 value(v[0], v[1], v[2]);
            if (binding.property == Property::LocalPosition) {
                t->SetLocalPosition(value);
            } else if (binding.property == Property::LocalScale) {
                t->SetLocalScale(value);
            } else {
                t->SetLocalEulerAngles(value);
            }
            return true;
        }
        case Property::Active: {
            GameObject* o = binding.object.Get();
            // The flag travels as a number: 0.5 and above shows the object, 0.49 hides it.
            if (o) o->SetActive(v[0] >= 0.5f);
            return o != nullptr;
        }
        case Property::MaterialColor:
        case Property::MaterialFloat: {
            render::MeshRenderer* r = binding.renderer.Get();
            if (!r) return false;
            if (binding.property == Property::MaterialColor) {
                // The name pointer needs no check, because ResolveBinding sets it together with
                // the renderer. A colour uses all four numbers, a float only the first.
                r->material()->SetColor(*binding.materialProperty, Color(v[0], v[1], v[2], v[3]));
            } else {
                r->material()->SetFloat(*binding.materialProperty, v[0]);
            }
            return true;
        }
    }
    return false;
}

}  // namespace platform::anim
