#pragma once
// A node of the scene tree. A parent owns its children and its components; root objects are owned
// by their scene. Create objects with GameObject::Create, never with new.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
  public:
    // A new active object, a root of the active scene or the last child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    // Copies of a tree (names, flags, transforms and every component that can be copied). The
    // copy is named like the original followed by "(Clone)".
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent = nullptr);

    // Deferred to the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Marks the object's whole tree (from its root) to survive scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Depth-first search of every loaded scene for an active object with this name.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene* GetScene() const;
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_base_of_v<Transform, T>, "use ReplaceTransform");
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<Transform, T>) {
            return dynamic_cast<T*>(transform_.get());
        } else {
            for (const auto& c : components_) {
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
            }
            return nullptr;
        }
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // Adds this object's components of type T to `out`.
    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        AppendComponents(out);
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Swaps the plain transform for a derived kind (the UI's rect transform), keeping its values.
    template <typename T>
    T* ReplaceTransform() {
        auto next = std::make_unique<T>();
        T* raw = next.get();
        InstallTransform(std::move(next));
        return raw;
    }

    // Calls ReceiveMessage on every component; true when one handled it.
    bool SendMessage(std::string_view method, float argument = 0.0f);

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;

    explicit GameObject(std::string name);
    void InstallTransform(std::unique_ptr<Transform> next);
    void RefreshHierarchyState(bool parentActive);
    void StopRoutinesOnDeactivate();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void RunDestroyCallbacks();
    static GameObject* CopyUnder(const GameObject& original, Transform* parent);
    void ActivateCopy();
    static GameObject* CloneTree(const GameObject& original, class CloneMap& map,
                                 std::vector<GameObject*>& made);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Scene* scene_ = nullptr;  // set on roots only
};

}  // namespace platform

#include "platform/core/Transform.h"

namespace platform {

inline Transform& Component::transform() const {
    return gameObject_->transform();
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace platform
