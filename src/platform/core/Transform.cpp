/*
 * Implements the transform hierarchy: local position, rotation and scale are the stored truth, and
 * the world matrix is a lazily rebuilt cache. Setters write local values and call MarkDirty, which
 * spreads down the children; LocalToWorldMatrix later rebuilds upwards through the parents. World
 * setters convert into the parent's space and then use the local setters. Parent and sibling
 * changes move the owning unique_ptr between child lists or the scene's root list.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// Maps an angle into [0, 360): -90 becomes 270 and 725 becomes 5. fmod keeps the sign of its
// input, hence the shift for negatives.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a tiny negative value lands on 360 after the shift.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // Z first, then X, then Y
}

glm::vec3 EulerFromQuaternion(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // For this rotation order the element at row 1, column 2 is -sin(x): a pitch of 30 degrees
    // gives -0.5, so sx is 0.5.
    const float m12 = m[2][1];
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Yaw and roll are read from terms scaled by cos(x), which fade to nothing near 90 degrees of
    // pitch. The limit lies at about 89.2 degrees.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // Only one combined angle is left here. At x = 90, y = 50, z = 20 the result is y = 30, z
        // = 0, which is the same rotation.
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

// The cached matrix is left out on purpose: worldDirty_ starts as true in the copy, so its first
// read computes a matrix for its own place in the hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    MarkDirty();
}

// Invalidates this transform and its subtree. The early stop holds because LocalToWorldMatrix
// rebuilds the parents before it clears a flag, so a clean transform never sits below a dirty one.
// Code that clears worldDirty_ elsewhere must keep that rule or follow up with a full walk.
void Transform::MarkDirty() {
    // A dirty transform always has dirty descendants, so the walk stops at the first dirty one.
    if (worldDirty_) {
        // The hook still runs for this transform on a repeated change, but the descendants are not
        // notified again until their matrices have been read.
        OnTransformChanged();
        return;
    }
    worldDirty_ = true;
    OnTransformChanged();
    if (!gameObject_) return;
    for (const auto& child : gameObject().Children()) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& value) {
    localPosition_ = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    // The matrix conversion and the products in Rotation expect a unit quaternion, so drift from
    // repeated multiplication is removed here.
    localRotation_ = glm::normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    localScale_ = value;
    MarkDirty();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (worldDirty_) {
        // Applied right to left: scale, then rotate, then translate.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* parent = Parent();
        // The recursive call cleans the ancestors first. The returned reference points at the
        // cache, so its contents change on a later rebuild.
        localToWorld_ = parent ? parent->LocalToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(parent->InverseTransformPoint(world));
}

// Multiplies local rotations up the chain instead of extracting them from the world matrix, where
// scale would be mixed in.
glm::quat Transform::Rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    // World equals parent times local, so the parent is undone on the left: a parent turned 90
    // degrees about Y and a wanted 120 give a local 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
// under a non-uniformly scaled parent.
glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale_;
    return s;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
    if (inWorldSpace) {
        SetPosition(Position() + delta);
    } else {
        // The direction is rotated but not scaled, so delta is measured in world units along the
        // object's own axes, whatever the parents' scale.
        SetPosition(Position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
    const glm::quat q = QuaternionFromEuler(eulerDegrees);
    if (inWorldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // object's own axes.
        SetRotation(q * Rotation());
    } else {
        SetLocalRotation(localRotation_ * q);
    }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - Position();
    // A target at the object's own position has no direction to normalize, so the rotation is
    // kept.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* oldParent = self.parent_;
    if ((parent ? &parent->gameObject() : nullptr) == oldParent) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Can't make '" + self.Name() + "' a child of its own descendant '" +
                        parent->gameObject().Name() + "'");
        return;
    }
    // World values must be read before detaching, since afterwards they would be derived from the
    // new parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    Scene* scene = self.GetScene();
    // Takes ownership out of the old list. The object stays alive only through owned until one of
    // the branches below stores it.
    std::unique_ptr<GameObject> owned =
        oldParent ? oldParent->DetachChild(&self) : (scene ? scene->DetachRoot(&self) : nullptr);
    if (!owned) return;
    if (parent) {
        GameObject& p = parent->gameObject();
        self.parent_ = &p;
        // Appended, so the object becomes the last sibling.
        p.children_.push_back(std::move(owned));
    } else {
        Scene& target = scene ? *scene : Engine::Current().ActiveScene();
        target.AddRoot(std::move(owned));
    }
    worldDirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        // Divides out the new parent's scale per axis: a world scale of 3 under a parent scale of
        // 2 becomes 1.5. An axis with parent scale 0 gets 0 instead of a division by zero.
        for (int i = 0; i < 3; ++i)
            local[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
        SetLocalScale(local);
    }
    // Runs last, once the new parent is in place; a root is treated as if its parent were active.
    self.RefreshHierarchyState(self.parent_ ? self.parent_->ActiveInHierarchy() : true);
}

int Transform::ChildCount() const {
    return static_cast<int>(gameObject().Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Debug::LogError("Transform child index " + std::to_string(index) + " out of bounds on '" +
                        gameObject().Name() + "'");
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject* p = gameObject().Parent();
    const auto& list = p ? p->Children() : gameObject().GetScene()->RootObjects();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &gameObject()) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = gameObject().Parent();
    // Roots are ordered by the scene's list, which this does not touch.
    if (!p) return;
    auto& list = p->children_;
    const int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // The index counts after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    list.insert(list.begin() + index, std::move(owned));
    // Order among siblings does not affect any matrix, so the hook runs without marking the
    // subtree dirty.
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    GameObject* p = gameObject().Parent();
    if (p) SetSiblingIndex(static_cast<int>(p->children_.size()) - 1);
}

// Takes the first match at each level and does not back up: if two children are named "a" and only
// the second holds "b", "a/b" finds nothing. A trailing slash is tolerated, and an empty path
// gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject().Children()) {
            if (child->Name() == name && !child->IsDestroyPending()) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->Parent()) t = t->Parent();
    return const_cast<Transform*>(t);
}

}  // namespace platform
