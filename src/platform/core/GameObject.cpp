/*
 * Builds, copies, toggles and takes apart the scene tree. Ownership runs down the tree through
 * unique pointers while parent_ is a plain pointer back up, so linking a child means setting both
 * sides. activeSelf_ is an object's own switch; activeInHierarchy_ is derived from it and the
 * parent, and RefreshHierarchyState recomputes it. Copying clones the tree with that derived flag
 * still off, redirects references, links and places the copy, and then activates it. Destroy hands
 * its target to the engine's queue.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    transform_ = std::make_unique<Transform>();
    transform_->gameObject_ = this;
}

GameObject::~GameObject() {
    // Children first, then components, so no component outlives the object it points to.
    children_.clear();
    components_.clear();
    // The transform goes last because a component's destructor may still call transform(), which
    // dereferences it.
    transform_.reset();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        GameObject& p = parent->gameObject();
        raw->parent_ = &p;
        p.children_.push_back(std::move(object));
        // No callbacks are needed, as the new object has no components yet; under an inactive
        // parent it starts inactive even though activeSelf_ is true.
        raw->activeInHierarchy_ = p.activeInHierarchy_;
    } else {
        Engine::Current().ActiveScene().AddRoot(std::move(object));
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // The owner pointer and the list entry are set first, so code that RefreshState sets off can
    // already find the component through its object.
    raw->RefreshState();
    return raw;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> next) {
    next->gameObject_ = this;
    // The values must be taken before the next assignment frees the old transform; pointers to the
    // old one are dead after that.
    next->CopyFrom(*transform_);
    transform_ = std::move(next);
    transform_->MarkDirty();
}

namespace {
// Flags first for the whole subtree, callbacks after, so that an Awake or OnEnable sees the final
// state of its neighbours.
void CollectStateChanges(GameObject& object, bool parentActive, std::vector<GameObject*>& changed,
                         bool (*get)(const GameObject&), void (*set)(GameObject&, bool)) {
    const bool next = object.ActiveSelf() && parentActive;
    // An unchanged object ends the walk, since the flags below it depend on this one. Switching
    // off A, with child B on and child C already off by its own switch, collects A and B but not
    // C.
    if (next == get(object)) return;
    set(object, next);
    changed.push_back(&object);
    for (const auto& child : object.Children())
        CollectStateChanges(*child, next, changed, get, set);
}
}  // namespace

void GameObject::RefreshHierarchyState(bool parentActive) {
    std::vector<GameObject*> changed;
    CollectStateChanges(
        *this, parentActive, changed, [](const GameObject& o) { return o.activeInHierarchy_; },
        [](GameObject& o, bool v) { o.activeInHierarchy_ = v; });
    for (GameObject* object : changed) {
        if (!object->activeInHierarchy_) object->StopRoutinesOnDeactivate();
        // Indexing with the size read anew lets a callback attach components: the vector may
        // reallocate, and the newcomers are visited too.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            object->components_[i]->RefreshState();
        }
    }
}

void GameObject::StopRoutinesOnDeactivate() {
    Engine& engine = Engine::Current();
    for (const auto& c : components_) engine.StopRoutinesOf(*c);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A root counts as having an active parent. Under an inactive parent nothing changes but
    // activeSelf_, so no callback runs.
    RefreshHierarchyState(parent_ ? parent_->activeInHierarchy_ : true);
}

// Hands ownership to the caller, who must keep the result or the whole subtree is deleted; null
// when the object is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void GameObject::RunDestroyCallbacks() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyCallbacks();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->IsDestroyPending()) return;
    Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyPending()) return;
    // transform() dereferences the transform unchecked, so an object must keep one for life.
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Can't destroy the Transform of '" + component->Name() +
                        "'; destroy the game object instead");
        return;
    }
    Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Engine& engine = Engine::Current();
    Scene* scene = root->scene_;
    if (!scene || scene == &engine.SurvivorScene()) return;
    engine.SurvivorScene().AddRoot(scene->DetachRoot(root));
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
    for (const auto& o : objects) {
        // An inactive or dying object hides its whole subtree, even children whose names match.
        if (!o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
        if (o->Name() == name) return o.get();
        if (GameObject* found = FindIn(o->Children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    Engine& engine = Engine::Current();
    if (GameObject* found = FindIn(engine.ActiveScene().RootObjects(), name)) return found;
    return FindIn(engine.SurvivorScene().RootObjects(), name);
}

bool GameObject::SendMessage(std::string_view method, float argument) {
    bool handled = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyPending()) continue;
        // The call stands left of the ||, so short-circuiting cannot skip components after the
        // first one that handled the message.
        handled = c->ReceiveMessage(method, argument) || handled;
    }
    return handled;
}

// Returns a copy nobody owns yet; the caller links it. The made list holds the copies parents
// first, and map pairs each copied object, transform and component with its original. Children and
// components pending destruction are left out.
GameObject* GameObject::CloneTree(const GameObject& original, CloneMap& map,
                                  std::vector<GameObject*>& made) {
    auto* copy = new GameObject(original.name_);
    made.push_back(copy);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    std::unique_ptr<Component> t = original.transform_->Clone();
    copy->transform_.reset(static_cast<Transform*>(t.release()));
    copy->transform_->gameObject_ = copy;
    map.Add(&original, copy);
    map.Add(original.transform_.get(), copy->transform_.get());
    for (const auto& c : original.components_) {
        if (c->IsDestroyPending()) continue;
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) continue;
        cc->gameObject_ = copy;
        map.Add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_) {
        if (child->IsDestroyPending()) continue;
        GameObject* childCopy = CloneTree(*child, map, made);
        childCopy->parent_ = copy;
        copy->children_.emplace_back(childCopy);
    }
    return copy;
}

GameObject* GameObject::CopyUnder(const GameObject& original, Transform* parent) {
    CloneMap map;
    std::vector<GameObject*> made;
    GameObject* copy = CloneTree(original, map, made);
    copy->name_ += "(Clone)";
    // References can be remapped only once the whole tree exists: a component on the first child
    // may point to one on the second, which is cloned later.
    for (GameObject* o : made) {
        o->transform_->RemapReferences(map);
        for (const auto& c : o->components_) c->RemapReferences(map);
    }
    std::unique_ptr<GameObject> owned(copy);
    if (parent) {
        GameObject& p = parent->gameObject();
        copy->parent_ = &p;
        p.children_.push_back(std::move(owned));
    } else {
        Engine::Current().ActiveScene().AddRoot(std::move(owned));
    }
    copy->transform_->MarkDirty();
    return copy;
}

// The clones start with activeInHierarchy_ false, so this pass turns on the ones that should be
// active and refreshes their components. Under an inactive parent it changes nothing.
void GameObject::ActivateCopy() {
    RefreshHierarchyState(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent,
                                    bool worldPositionStays) {
    const glm::vec3 worldPosition = original.transform_->Position();
    const glm::quat worldRotation = original.transform_->Rotation();
    GameObject* copy = CopyUnder(original, parent);
    // The pose is set before activation, so callbacks find the copy in its final place.
    if (worldPositionStays) copy->transform_->SetPositionAndRotation(worldPosition, worldRotation);
    copy->ActivateCopy();
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, const glm::vec3& position,
                                    const glm::quat& rotation, Transform* parent) {
    GameObject* copy = CopyUnder(original, parent);
    copy->transform_->SetPositionAndRotation(position, rotation);
    copy->ActivateCopy();
    return copy;
}

}  // namespace platform
