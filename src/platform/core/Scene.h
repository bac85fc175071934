#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A set of root objects. The engine keeps the loaded scene and the scene of objects that survive
// scene loads.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    bool IsLoaded() const { return loaded_; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = true;
};

using SceneBuilder = std::function<void()>;

}  // namespace platform
