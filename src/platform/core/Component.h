#pragma once
// The base of everything attached to a game object. Lifecycle, in this order: Awake the first
// time its object is active in the hierarchy; OnEnable whenever it becomes active and enabled;
// Start once, at the start of the frame after it was first enabled, before its first Update;
// Update and LateUpdate every frame while active and enabled; OnDisable; OnDestroy (only when
// Awake ran).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class CloneMap;
namespace physics {
class Collider;
}

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // Defined with GameObject, inline: every transform call and tween factory starts here.
    inline Transform& transform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return inEnabledState_; }

    // Routines run on this component and stop for good when its object is deactivated or it is
    // destroyed; disabling the component leaves them running.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();
    bool IsRoutineRunning(const RoutineHandle& handle) const;

    // Named-method calls from animation events and messages; return true when handled.
    virtual bool ReceiveMessage(std::string_view method, float argument);

    // The physics phase calls this once when one of this object's colliders starts touching
    // `other`, one of the two being a trigger and one moved by a body; not again while they touch.
    virtual void OnTriggerEnter(physics::Collider& /*other*/) {}

    // Copying for Instantiate. Components that can be copied override Clone (see
    // QF_COMPONENT_CLONE) and, when they point into their own object tree, RemapReferences.
    virtual std::unique_ptr<Component> Clone() const;
    virtual void RemapReferences(const CloneMap& map);

    template <typename T>
    T* GetComponent() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    // Called by the frame loop. The base versions mark the component as not needing the call, so
    // components that do not override them cost nothing per frame; overrides must not call them.
    virtual void Update() { skipUpdate_ = true; }
    virtual void LateUpdate() { skipLateUpdate_ = true; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    void RefreshState();  // runs Awake/OnEnable/OnDisable as the object's state requires
    void RunStart();
    void RunDestroy();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool inEnabledState_ = false;
    bool destroyed_ = false;
    bool skipUpdate_ = false;
    bool skipLateUpdate_ = false;
    int updateIndex_ = -1;  // slot in the engine's update list, -1 when not listed
    int lateIndex_ = -1;
};

#define QF_COMPONENT_CLONE(Type)                                    \
    std::unique_ptr<::platform::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                       \
    }

// Originals to copies, for the references components hold into the tree being copied.
class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

    // The copy of an object inside the copied tree; anything outside it maps to itself.
    template <typename T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <typename T>
    ObjectRef<T> Map(const ObjectRef<T>& original) const {
        return ObjectRef<T>(Map(original.Get()));
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace platform
