#pragma once
// Position, rotation and scale relative to the parent. World values are derived and cached: a
// change marks the subtree dirty, a read recomputes only what it needs. Euler angles are degrees
// applied Z, then X, then Y, and read back with each angle in [0, 360).
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other);
    QF_COMPONENT_CLONE(Transform)

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& value);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& value);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& value);
    glm::vec3 LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) {
        SetLocalRotation(QuaternionFromEuler(degrees));
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& delta, bool inWorldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* Parent() const;
    // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays the
    // world placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a path "a/b/c" of names from this transform; nullptr if none.
    Transform* Find(std::string_view path) const;
    Transform* Root() const;

    // Hook for derived transforms (the rect transform) that keep their own layout state.
    virtual void CopyFrom(const Transform& other);

  protected:
    friend class GameObject;
    void MarkDirty();
    virtual void OnTransformChanged() {}

  private:
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
};

// Inline: a root's position is read without a call, as every move does when it is made.
inline Transform* Transform::Parent() const {
    if (!gameObject_) return nullptr;
    GameObject* p = gameObject().Parent();
    return p ? &p->transform() : nullptr;
}

inline glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (!parent) return localPosition_;
    return glm::vec3(LocalToWorldMatrix()[3]);
}

}  // namespace platform
