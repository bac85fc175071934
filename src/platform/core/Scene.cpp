/*
 * Keeps the root objects of a scene, owning them through unique_ptr and keeping their scene_
 * pointer in step with the list.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    roots_.push_back(std::move(object));
}

// Passes ownership to the caller, who destroys the object by dropping the result; null if it is
// not a root here.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

}  // namespace platform
